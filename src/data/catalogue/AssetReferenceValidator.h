#pragma once
#include <string>

#include "data/catalogue/ContentReport.h"
#include "data/catalogue/DataShopController.h"

// What the level templates under assets/levels use of the catalogue.
struct LevelScan {
    int levelCount = 0;      // number of level maps (.tmj) found
    int maxLevelEnemy = -1;  // highest enemy level a marker asks for; -1 when none
};

// Checks what the catalogue names outside itself: sprites under assets/sprites ("icons/gun_100" is
// icons/gun_100.png), the sound table audio/audio_data.json and its clips ("sfx/shot_rifle" is
// audio/sfx/shot_rifle.wav or .ogg), and the level templates' enemy and boss markers. Absent files
// are reported as missing assets, so they can be told apart from faults in the content.
class AssetReferenceValidator {
public:
    // Reads every level map: reports markers whose enemy id or boss index is not in the catalogue, or
    // whose enemy level the enemy's arrays do not cover, and a stage count that differs from the
    // number of levels. No level folder at all is a missing asset.
    static LevelScan ScanLevels(const std::string& assetsDir, const DataShopController& shop,
                                ContentReport& report);

    // Reports every icon the catalogue names that has no file, every entry that should have an icon
    // but names none, and the sound table's faults (CheckSounds).
    static void CheckAssets(const std::string& assetsDir, const DataShopController& shop,
                            ContentReport& report);
    // Reports the sound table's faults, every game sound name (any the game can ask for) without a
    // clip, and every clip or music track without a file.
    static void CheckSounds(const std::string& assetsDir, ContentReport& report);

    // Whether the sprite or sound of this name exists under `assetsDir`.
    static bool HasSprite(const std::string& assetsDir, const std::string& name);
    static bool HasSound(const std::string& assetsDir, const std::string& name);
};
