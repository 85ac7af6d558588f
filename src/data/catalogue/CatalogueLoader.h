#pragma once
#include <string>

#include "data/catalogue/ContentReport.h"
#include "data/catalogue/DataShopController.h"

// Loads the catalogue's JSON files from a folder into a DataShopController. A missing file, a file
// that is not JSON, or a missing, mistyped or unknown field is reported (file and field) and the
// rest still loads, so one run shows every problem. Never throws.
class CatalogueLoader {
public:
    // File names inside the catalogue folder.
    static constexpr const char* kCharacters = "characters.json";
    static constexpr const char* kGuns = "guns.json";
    static constexpr const char* kHats = "hats.json";
    static constexpr const char* kShirts = "shirts.json";
    static constexpr const char* kShoes = "shoes.json";
    static constexpr const char* kGloves = "gloves.json";
    static constexpr const char* kGlasses = "glasses.json";
    static constexpr const char* kEnemies = "enemies.json";
    static constexpr const char* kBosses = "bosses.json";
    static constexpr const char* kAchievements = "achievements.json";
    static constexpr const char* kStages = "stages.json";
    static constexpr const char* kShop = "shop.json";
    static constexpr const char* kRewards = "rewards.json";

    // Name a catalogue file is reported under ("catalogue/guns.json").
    static std::string ReportName(const char* file) { return std::string("catalogue/") + file; }

    // Fills `out` from the files in `catalogueDir`, reporting every problem to `report`. Returns
    // false when a file was missing or unreadable (then `out` is incomplete and must not be used).
    static bool Load(const std::string& catalogueDir, DataShopController& out, ContentReport& report);
};
