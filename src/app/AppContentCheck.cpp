/*
 * Gathers the problems in the game's content as report entries, so one start can list faults from
 * several places. CheckStartupContent runs its checks in order over one shared ContentReport, and
 * the catalogue validation comes first because the shop it fills tells the skeleton check which
 * looks exist. CheckPlayableMap and CountShippedLevels stand apart and need neither the shop nor
 * the report.
 */
#include "app/AppContentCheck.h"

#include <filesystem>
#include <set>
#include <system_error>

#include "ai/AIBrainCheck.h"
#include "app/BossContentCheck.h"
#include "data/catalogue/CatalogueLoader.h"
#include "data/catalogue/ContentValidator.h"
#include "data/catalogue/DataConfig.h"
#include "level/CharacterLooks.h"
#include "level/LevelBuilder.h"
#include "level/LevelCheck.h"
#include "platform/anim/SkeletonCache.h"
#include "platform/tilemap/TiledLoader.h"

namespace ks {
namespace {

namespace fs = std::filesystem;

std::string LevelFileName(int index) {
    return "levels/level_" + std::to_string(index) + ".tmj";
}

void CheckLevel(const std::string& assetsDir, int level, ContentReport& report) {
    // The report names the file relative to the content folder, while the path that is opened
    // comes from LevelBuilder, so the two must keep naming the same file.
    const std::string name = LevelFileName(level);
    const std::string path = LevelBuilder::LevelPath(assetsDir + "/levels", level);
    TiledLoadResult loaded = TiledLoader().Load(path);
    if (!loaded.Ok()) return report.Add(name, "map", loaded.error);
    DataShopController shop;
    ContentReport ignored;  // the catalogue's own problems are reported by the catalogue check
    // A catalogue that fails to load does not skip the level: the markers are then checked without
    // the shop.
    const bool catalogue = CatalogueLoader::Load(assetsDir + "/catalogue", shop, ignored);
    for (const std::string& problem :
         catalogue ? LevelCheck::Check(*loaded.map, shop) : LevelCheck::Check(*loaded.map))
        report.Add(name, "markers", problem);
}

void CheckSkeleton(const std::string& assetsDir, const CharacterLook& look, ContentReport& report) {
    const std::string name = "skeletons/" + look.skeleton + ".json";
    // Read afresh, and kept for the renderers: the characters of this start need not read theirs again.
    const SkeletonLoadResult loaded = SkeletonCache::Reload(assetsDir + "/" + name);
    // A failed load ends here, since the skin and boss checks below dereference loaded.data.
    if (!loaded.Ok()) return report.Add(name, "skeleton", loaded.error);
    if (!look.skin.empty() && !loaded.data->FindSkin(look.skin))
        report.Add(name, "skins", "has no skin \"" + look.skin + "\", which the game shows first");
    BossContentCheck::CheckSkeleton(*loaded.data, name, report);
}

// Every look the game can put on screen: the soldiers, the enemies and the bosses of the catalogue
// (empty when it did not load).
void CheckSkeletons(const std::string& assetsDir, const DataShopController& shop, ContentReport& report) {
    // Keyed on skeleton and skin together: two looks that share a skeleton but differ in skin are
    // both checked, while an exact repeat is skipped and cannot report its problems twice.
    std::set<std::pair<std::string, std::string>> seen;
    auto check = [&](const CharacterLook& look) {
        if (seen.insert({look.skeleton, look.skin}).second) CheckSkeleton(assetsDir, look, report);
    };
    for (size_t i = 0; i < shop.listDataPlayerShop.size(); ++i)
        check(CharacterLooks::Player(static_cast<int>(i)));
    for (size_t i = 0; i < shop.listEnemyShopData.size(); ++i)
        check(CharacterLooks::Enemy(&shop, static_cast<int>(i)));
    for (size_t i = 0; i < shop.listDataBoss.size(); ++i) check(CharacterLooks::Boss(static_cast<int>(i)));
}

}  // namespace

std::vector<std::string> CheckPlayableMap(const std::string& path) {
    // The error_code overload returns false instead of throwing, so a missing path or a folder
    // becomes a message.
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return {path + ": is not a map file that can be read"};
    TiledLoadResult loaded = TiledLoader().Load(path);
    if (!loaded.Ok()) return {loaded.error};
    return LevelCheck::Check(*loaded.map);
}

int CountShippedLevels(const std::string& assetsDir) {
    // Also the next index to try: with level_0, level_1 and level_3 present, the loop stops at 2
    // and returns 2.
    int count = 0;
    std::error_code ec;
    while (fs::is_regular_file(LevelBuilder::LevelPath(assetsDir + "/levels", count), ec)) ++count;
    return count;
}

ContentReport CheckStartupContent(const ContentCheckDef& def) {
    std::error_code ec;
    // A wrong folder ends the check with this single entry, before the checks that read files
    // under it.
    if (!fs::is_directory(def.assetsDir, ec)) {
        ContentReport report;
        report.Add(def.assetsDir, "assets", "is not a folder of game content");
        return report;
    }
    DataShopController shop;
    ContentReport report = ContentValidator::ValidateAll(def.assetsDir, shop);
    if (def.level >= 0) CheckLevel(def.assetsDir, def.level, report);
    CheckSkeletons(def.assetsDir, shop, report);
    AIBrainCheck::CheckBrains(def.assetsDir, report);
    BossContentCheck::CheckBrains(def.assetsDir, DataConfig::BOSS_COUNT, report);
    return report;
}

}  // namespace ks
