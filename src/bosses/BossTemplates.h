#pragma once
#include <string>

namespace ks {
class Engine;
}
struct DataResourceInGame;

// Makes the boss templates ("Boss_0".."Boss_4") fight: each gets the part kPart, its BossController
// (which ends the level on the boss's death, in place of the characters' plain death listener) and
// its brain from assets/bosses/boss_N.json, connected to the controller; the lava shot of the pools
// becomes boss 4's lava ball. Register after the character templates.
class BossTemplates {
public:
    static constexpr const char* kPart = "bosses";
    static constexpr const char* kBrainFolder = "bosses";
    // The pool kind of boss 4's lava balls.
    static constexpr int kLavaBallKind = 7;

    static void Register(ks::Engine& engine, const DataResourceInGame& resources);
    // The brain file of boss `indexBoss` (0..4), relative to the assets.
    static std::string BrainPath(int indexBoss);
};
