/*
 * Compares the loaded catalogue, the sound table and the level maps with one another and with the
 * files on disk, and writes the mismatches to the caller's ContentReport. CheckAssets goes through
 * the shop lists for icons and then through CheckSounds, while ScanLevels parses the maps and lets
 * a MarkerScanner walk their layers down to the enemy and boss markers. Both need a
 * DataShopController that is already filled. Disk lookups use error codes, so an absent folder or
 * file becomes a report entry or a false, not an exception.
 */
#include "data/catalogue/AssetReferenceValidator.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "data/audio/AudioAssistantData.h"
#include "data/catalogue/CatalogueLoader.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::string At(const char* list, size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

// The integer value of a Tiled custom property, or none.
const json* FindProperty(const json& object, const char* name) {
    auto props = object.find("properties");
    if (props == object.end() || !props->is_array()) return nullptr;
    // The value is handed back whatever its JSON type, as a pointer into the document, so callers
    // check the type and use it only while the document lives.
    for (const json& p : *props)
        if (p.is_object() && p.value("name", "") == name && p.contains("value")) return &p["value"];
    return nullptr;
}

// Walks one map. It holds references, among them the LevelScan that ScanLevels shares between the
// maps, so maxLevelEnemy ends as the highest over the whole scan.
struct MarkerScanner {
    const DataShopController& shop;
    ContentReport& report;
    std::string file;
    LevelScan& scan;

    // Goes depth first, since a Tiled group layer holds its own "layers" list. The path grows with
    // each step, so a marker's fault reads like
    // "layers[2].layers[0].objects[5].properties.levelEnemy".
    void Layers(const json& layers, const std::string& at) {
        if (!layers.is_array()) return;
        for (size_t i = 0; i < layers.size(); ++i) {
            const json& layer = layers[i];
            const std::string lat = at + "[" + std::to_string(i) + "]";
            if (!layer.is_object()) continue;
            if (layer.contains("layers")) Layers(layer["layers"], lat + ".layers");
            auto objects = layer.find("objects");
            if (objects == layer.end() || !objects->is_array()) continue;
            for (size_t k = 0; k < objects->size(); ++k)
                Marker((*objects)[k], lat + ".objects[" + std::to_string(k) + "].properties");
        }
    }

    // An object with neither idEnemy nor indexBoss is passed over, and a levelEnemy without
    // idEnemy is ignored. The integer test comes first because the range comparisons need a
    // number.
    void Marker(const json& object, const std::string& at) {
        if (!object.is_object()) return;
        const json* idEnemy = FindProperty(object, "idEnemy");
        const json* level = FindProperty(object, "levelEnemy");
        const json* boss = FindProperty(object, "indexBoss");
        if (idEnemy) Enemy(*idEnemy, level, at);
        if (boss && (!boss->is_number_integer() || boss->get<int64_t>() < 0 ||
                     boss->get<int64_t>() >= DataConfig::BOSS_COUNT))
            report.Add(file, at + ".indexBoss", "must be a boss index 0 to 4");
    }

    // Stops at the first fault, since each later check relies on the earlier ones: the level is
    // compared with the enemy's arrays only once both values are known to be whole numbers in
    // range.
    void Enemy(const json& idEnemy, const json* level, const std::string& at) {
        if (!idEnemy.is_number_integer() ||
            !DataConfig::mapIdEnemy.contains(static_cast<int>(idEnemy.get<int64_t>())))
            return report.Add(file, at + ".idEnemy", "is not an enemy id (1000 to 1028)");
        if (!level) return report.Add(file, at + ".levelEnemy", "is missing");
        if (!level->is_number_integer() || level->get<int64_t>() < 0 || level->get<int64_t>() > 1000)
            return report.Add(file, at + ".levelEnemy", "must be a whole number from 0");
        const int value = static_cast<int>(level->get<int64_t>());
        // Recorded before the array check, so a level the enemy does not cover still counts
        // towards the maximum.
        scan.maxLevelEnemy = std::max(scan.maxLevelEnemy, value);
        const ShopDataEnemy* enemy = shop.GetEnemy(static_cast<int>(idEnemy.get<int64_t>()));
        // Levels are indexes from 0: with a GetLevelCount() of 20, level 19 passes and level 20 is
        // reported. A null enemy skips this check.
        if (enemy && value >= enemy->GetLevelCount())
            report.Add(file, at + ".levelEnemy",
                       "enemy " + std::to_string(enemy->id) + " has no level " + std::to_string(value));
    }
};

void RequireSprite(const std::string& assetsDir, const std::string& name, const std::string& file,
                   const std::string& field, ContentReport& r) {
    // An empty name is a fault in the content, while a name without its file is a missing asset,
    // so the two get different entries.
    if (name.empty()) return r.Add(file, field, "names no sprite");
    if (!AssetReferenceValidator::HasSprite(assetsDir, name))
        r.Add(ProblemKind::MissingAsset, file, field, "sprite \"" + name + "\" (sprites/" + name + ".png)");
}

template <class T>
void Icons(const std::string& dir, const std::vector<T>& list, const char* file, const char* name,
           ContentReport& r) {
    for (size_t i = 0; i < list.size(); ++i)
        RequireSprite(dir, list[i].icon, CatalogueLoader::ReportName(file), At(name, i) + ".icon", r);
}

}  // namespace

bool AssetReferenceValidator::HasSprite(const std::string& assetsDir, const std::string& name) {
    return IsFile(fs::path(assetsDir) / "sprites" / (name + ".png"));
}

bool AssetReferenceValidator::HasSound(const std::string& assetsDir, const std::string& name) {
    // As the audio system finds it: NAME.wav, else NAME.ogg.
    const fs::path base = fs::path(assetsDir) / "audio";
    // The name test runs first, so a name such as "../x" never reaches the disk and counts as
    // having no file.
    return AudioAssistantData::IsValidClipName(name) &&
           (IsFile(base / (name + ".wav")) || IsFile(base / (name + ".ogg")));
}

void AssetReferenceValidator::CheckSounds(const std::string& assetsDir, ContentReport& r) {
    const std::string file = std::string("audio/") + AudioAssistantData::kFileName;
    AudioAssistantData table;
    std::vector<AudioDataProblem> problems;
    if (!AudioAssistantData::Load(fs::path(assetsDir) / file, table, problems))
        return r.Add(ProblemKind::MissingAsset, file, "",
                     "the sound table (no game sound can play without it)");
    for (const AudioDataProblem& p : problems) r.Add(file, p.field, p.message);
    // Any game sound can be asked for: by the level, a weapon or box from the catalogue, a screen.
    for (int value = 1; !GetNameSoundName(static_cast<NameSound>(value)).empty(); ++value) {
        // The loop starts at 1 and ends at the first value without a name, so the NameSound
        // numbers must stay contiguous for the later ones to be checked.
        const NameSound sound = static_cast<NameSound>(value);
        const AudioAssistantData::Sound* entry = table.GetSoundByName(sound);
        if (!entry || entry->clips.empty()) {
            r.Add(file, "sounds", "has no clip for " + std::string(GetNameSoundName(sound)));
            continue;
        }
        for (const std::string& clip : entry->clips)
            if (!HasSound(assetsDir, clip))
                r.Add(ProblemKind::MissingAsset, file, std::string(GetNameSoundName(sound)),
                      "sound \"" + clip + "\" (audio/" + clip + ".wav or .ogg)");
    }
    for (size_t i = 0; i < table.tracks.size(); ++i)
        if (!HasSound(assetsDir, table.tracks[i].track))
            r.Add(
                ProblemKind::MissingAsset, file, At("tracks", i) + ".track",
                "music \"" + table.tracks[i].track + "\" (audio/" + table.tracks[i].track + ".wav or .ogg)");
}

LevelScan AssetReferenceValidator::ScanLevels(const std::string& assetsDir, const DataShopController& shop,
                                              ContentReport& report) {
    LevelScan scan;
    std::vector<fs::path> maps;
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(assetsDir) / "levels", ec), end; !ec && it != end;
         it.increment(ec))
        if (it->path().extension() == ".tmj") maps.push_back(it->path());
    // Directory order is unspecified, so sorting keeps the report's order the same from run to
    // run.
    std::sort(maps.begin(), maps.end());
    if (maps.empty()) {
        report.Add(ProblemKind::MissingAsset, "levels", "", "no level maps (.tmj) found");
        return scan;
    }
    for (const fs::path& p : maps) {
        const std::string file = "levels/" + p.filename().string();
        std::ifstream in(p, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        json doc = json::parse(text.str(), nullptr, false);
        // Counted before the parse result is checked, so a broken map still stands for a stage and
        // causes no second entry about the stage count.
        ++scan.levelCount;
        if (doc.is_discarded() || !doc.is_object()) {
            report.Add(file, "", "is not valid JSON");
            continue;
        }
        MarkerScanner{shop, report, file, scan}.Layers(doc.value("layers", json::array()), "layers");
    }
    if (scan.levelCount != shop.GetStageCount())
        report.Add(CatalogueLoader::ReportName(CatalogueLoader::kStages), "listDataStage",
                   "has " + std::to_string(shop.GetStageCount()) + " stages but there are " +
                       std::to_string(scan.levelCount) + " level maps");
    return scan;
}

void AssetReferenceValidator::CheckAssets(const std::string& dir, const DataShopController& s,
                                          ContentReport& r) {
    using L = CatalogueLoader;
    // Only these lists must name icons; enemies, bosses and achievements are not passed, so their
    // icon may stay empty.
    Icons(dir, s.listDataPlayerShop, L::kCharacters, "listDataPlayerShop", r);
    Icons(dir, s.listWeaponShopData, L::kGuns, "listWeaponShopData", r);
    Icons(dir, s.listHatShopData, L::kHats, "listHatShopData", r);
    Icons(dir, s.listShirtShopData, L::kShirts, "listShirtShopData", r);
    Icons(dir, s.listShoeShopData, L::kShoes, "listShoeShopData", r);
    Icons(dir, s.listGloveShopData, L::kGloves, "listGloveShopData", r);
    Icons(dir, s.listGlassesShopData, L::kGlasses, "listGlassesShopData", r);
    Icons(dir, s.listGemPack, L::kShop, "listGemPack", r);
    Icons(dir, s.listCashPack, L::kShop, "listCashPack", r);
    // The catalogue names its sounds by game sound name, and every one of those must play.
    CheckSounds(dir, r);
}
