#pragma once
#include <string>
#include <vector>

#include "data/catalogue/ContentReport.h"

namespace ks {

// The content a start needs, checked before anything is built so that broken content stops the run
// with "file: field: message" instead of playing an empty level.
struct ContentCheckDef {
    std::string assetsDir;  // the content folder
    int level = -1;         // the level to be played (-1: none is played at start)
};

// Checks the catalogue (with the level markers and the sprites and sounds it names), the level to
// play (it loads, and it can be played from the spawn to the top), every character skeleton with its
// first skin (and what the bosses' attacks need of theirs), the enemy brains, and every boss brain
// with the attack records it reads. Every problem found, each naming the file and the field.
ContentReport CheckStartupContent(const ContentCheckDef& def);

// Loads a map file to be played as the level and checks it as a shipped level is checked: one line
// per problem, "file: message"; empty when it can be played.
std::vector<std::string> CheckPlayableMap(const std::string& path);

// How many level files `assetsDir` holds (level_0 upwards, without gaps).
int CountShippedLevels(const std::string& assetsDir);

}  // namespace ks
