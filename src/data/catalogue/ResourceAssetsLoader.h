#pragma once
#include <string>

#include "data/catalogue/ContentReport.h"
#include "data/catalogue/DataShopController.h"
#include "data/catalogue/ResourceAssets.h"

// Loads the interface's configuration assets (catalogue/resources.json) and checks them against the
// shop data and the assets folder: one entry per map page, wheel slot, weapon and character, and a
// file for every sprite and skeleton named. Every problem is reported with file and field; never
// throws.
class ResourceAssetsLoader {
public:
    static constexpr const char* kFile = "resources.json";

    // Fills `out` from `assetsDir`/catalogue/resources.json; the online bonus takes the shop data's
    // checkpoints. False when the file is missing or not JSON (then `out` must not be used).
    static bool Load(const std::string& assetsDir, const DataShopController& shop, ResourceAssets& out,
                     ContentReport& report);
};
