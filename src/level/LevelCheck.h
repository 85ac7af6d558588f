#pragma once
#include <string>
#include <vector>

class DataShopController;
namespace ks {
struct TiledMap;
}

// Checks that a level can be played as designed: one spawn point on open ground, every enemy and
// boss marker on ground the player can walk to from the spawn (breakable boxes count as walls,
// since nothing forces the player to blast them), and every marker within its activation range of a
// shortest walk from the spawn to the top of the map, so that walking up spawns everything, and
// every enemy before the boss (which comes as soon as no enemy is alive). A teleporter and its
// Destination (another teleporter) join the ground under them, as a step of the walk. A map marked
// isTutorial (and the first level must be one) also needs the tutorial's markers "Tut2" (a box near
// it in the first view) and "PointToMove" (reachable), an enemy that spawns at the start but guards
// beyond the starting gun's reach, and another that has spawned by "PointToMove" and stands beyond
// reach there. A boss stands in the final arena; a patrol (FollowPath) has a route of two or more
// points it can walk between; a teleporter leads to another teleporter.
class LevelCheck {
public:
    // Every problem found, each naming the file and the marker; empty when the level is sound.
    static std::vector<std::string> Check(const ks::TiledMap& map);
    // The same, and the markers' catalogue fields in range: idEnemy, levelEnemy, indexBoss and
    // Skill_ninja (on a ninja only).
    static std::vector<std::string> Check(const ks::TiledMap& map, const DataShopController& shop);
};
