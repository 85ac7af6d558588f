#pragma once
#include <string>

#include "data/catalogue/ContentReport.h"
#include "data/catalogue/DataShopController.h"

// Checks the loaded catalogue against the rules the game relies on: counts, ids in map order, array
// lengths for every level and rank, default weapons that are guns, reward kinds the profile can
// credit, weights that can be drawn, store product indices, and sane numbers.
class ContentValidator {
public:
    // Loads and checks all content under `assetsDir` (catalogue, the sprites and sounds it names,
    // and the level templates), and returns every problem found.
    static ContentReport ValidateAll(const std::string& assetsDir);
    // The same, handing the loaded catalogue on in `catalogue` (which stays empty when the catalogue
    // cannot be loaded), so that a caller checking more need not read it again.
    static ContentReport ValidateAll(const std::string& assetsDir, DataShopController& catalogue);

    // Checks a loaded catalogue on its own; `maxLevelEnemy` is the highest enemy level any level
    // template uses (-1 when unknown), so every per-level array must reach it.
    static void ValidateCatalogue(const DataShopController& shop, int maxLevelEnemy, ContentReport& report);
};
