/*
 * Loads the interface's configuration from one JSON file and checks it against the shop data and
 * the asset folders. Load parses the text and hands each top-level section to its own Read
 * function, which fills one part of the result through a shared ResourceReader. List lengths are
 * compared with the shop's lists, so the shop data has to be filled before this runs. Bad content
 * is reported and loading goes on; only an unreadable file, invalid JSON or an unusable root stops
 * it.
 */
#include "data/catalogue/ResourceAssetsLoader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/catalogue/AssetReferenceValidator.h"
#include "data/catalogue/JsonFieldReader.h"

using nlohmann::json;

namespace {

namespace fs = std::filesystem;

// The position of a name is cast to WeaponType, so this order must follow the enum's values:
// "Sniper" at position 2 gives the member with value 2.
constexpr const char* kWeaponTypeNames[] = {"Pistol", "Rifle", "Sniper", "Melee", "Throw"};
// Level buttons a map page holds.
constexpr int kLevelsPerPage = 6;

// Reads one asset file section by section, reporting through one field reader.
class ResourceReader {
public:
    ResourceReader(const std::string& assetsDir, ContentReport& report)
        : assetsDir_(assetsDir), report_(report), fields_(File(), report) {}

    // Static because the constructor calls it while fields_ is still being built; Load also uses
    // it before a reader exists.
    static std::string File() { return std::string("catalogue/") + ResourceAssetsLoader::kFile; }
    JsonFieldReader& Fields() { return fields_; }

    void Sprite(const json& obj, const char* key, const std::string& at, std::string& out) {
        fields_.String(obj, key, at, out);
        // If the field was absent or no text, `out` keeps its earlier value; when that is empty
        // the check skips it, so one mistake gives one report.
        CheckSprite(out, Join(at, key));
    }
    void Sprites(const json& obj, const char* key, const std::string& at, std::vector<std::string>& out) {
        Strings(obj, key, at, out);
        for (size_t i = 0; i < out.size(); ++i) CheckSprite(out[i], Index(Join(at, key), i));
    }
    void Skeletons(const json& obj, const char* key, const std::string& at, std::vector<std::string>& out) {
        Strings(obj, key, at, out);
        // Empty names were already reported by Strings and are skipped here. A name such as "hero"
        // must exist as skeletons/hero.json under the assets folder.
        for (size_t i = 0; i < out.size(); ++i)
            if (!out[i].empty() &&
                !fs::is_regular_file(fs::path(assetsDir_) / "skeletons" / (out[i] + ".json")))
                report_.Add(ProblemKind::MissingAsset, File(), Index(Join(at, key), i),
                            "no skeleton skeletons/" + out[i] + ".json");
    }
    void Strings(const json& obj, const char* key, const std::string& at, std::vector<std::string>& out) {
        out.clear();
        fields_.Array(obj, key, at, [&](const json& e, const std::string& where) {
            // An empty text is reported just like a non-text element. Either way an entry is still
            // added below, because these lists are matched by position and dropping one would
            // shift all later entries.
            if (!e.is_string() || e.get<std::string>().empty()) fields_.Problem(where, "must be a name");
            out.push_back(e.is_string() ? e.get<std::string>() : std::string());
        });
    }
    // Tints as "RRGGBB" hex texts.
    void Colors(const json& obj, const char* key, const std::string& at, std::vector<ks::Color>& out) {
        out.clear();
        fields_.Array(obj, key, at, [&](const json& e, const std::string& where) {
            // A tint that cannot be parsed stays white and keeps its place in the list, so the
            // tints after it still belong to their own characters.
            ks::Color c = ks::Color::White();
            if (!ParseHex(e, c)) fields_.Problem(where, "must be a colour \"RRGGBB\"");
            out.push_back(c);
        });
    }
    void WeaponTypes(const json& obj, const char* key, const std::string& at, std::vector<WeaponType>& out) {
        out.clear();
        fields_.Array(obj, key, at, [&](const json& e, const std::string& where) {
            // An unknown name is reported and stored as Pistol, which keeps the list's length and
            // the positions of the entries after it.
            WeaponType type = WeaponType::Pistol;
            bool known = false;
            for (int i = 0; i < static_cast<int>(std::size(kWeaponTypeNames)); ++i)
                if (e.is_string() && e.get<std::string>() == kWeaponTypeNames[i]) {
                    type = static_cast<WeaponType>(i);
                    known = true;
                }
            if (!known) fields_.Problem(where, "must be a weapon type (Pistol, Rifle, Sniper, Melee, Throw)");
            out.push_back(type);
        });
    }
    void Pages(const json& obj, const char* key, const std::string& at, std::vector<MapListButton>& out) {
        out.clear();
        fields_.Array(obj, key, at, [&](const json& page, const std::string& where) {
            MapListButton buttons;
            // A page that is not an object still adds an empty entry, so the following pages keep
            // their page numbers and the page count stays right.
            if (!fields_.CheckObject(page, where, {"listButton"})) return out.push_back(buttons);
            fields_.Array(page, "listButton", where, [&](const json& p, const std::string& pointAt) {
                // A malformed point is reported and left out, unlike a malformed page. The page
                // then has fewer buttons, which ReadLobby reports if they no longer cover its
                // levels.
                if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
                    return fields_.Problem(pointAt, "must be a position [x, y]");
                buttons.listButton.push_back({p[0].get<float>(), p[1].get<float>()});
            });
            out.push_back(std::move(buttons));
        });
    }
    // Reports a list whose length is not the one its index needs.
    void ExpectSize(size_t size, size_t expected, const std::string& field, const std::string& what) {
        if (size == expected) return;
        fields_.Problem(field, "has " + std::to_string(size) + " entries, " + what + " needs " +
                                   std::to_string(expected));
    }

private:
    void CheckSprite(const std::string& name, const std::string& field) {
        if (name.empty()) return;
        // Names under "ui/" are looked up directly as PNG files: "ui/lock" loses its first three
        // characters and becomes ui/lock.png in the assets folder. Other names are left to the
        // shared sprite check.
        const bool found = name.starts_with("ui/")
                               ? fs::is_regular_file(fs::path(assetsDir_) / "ui" / (name.substr(3) + ".png"))
                               : AssetReferenceValidator::HasSprite(assetsDir_, name);
        if (!found) report_.Add(ProblemKind::MissingAsset, File(), field, "no sprite " + name);
    }
    static bool ParseHex(const json& e, ks::Color& out) {
        if (!e.is_string() || e.get<std::string>().size() != 6) return false;
        const std::string text = e.get<std::string>();
        // Checking the digits first matters because stoul would accept a sign, leading spaces or a
        // "0x" prefix, would stop quietly at a later bad character, and would throw if it found no
        // digits at all.
        if (text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
        const unsigned long v = std::stoul(text, nullptr, 16);
        // The first two digits are red, the next two green and the last two blue: "FF8000" gives
        // 255, 128 and 0.
        out = ks::Color::FromBytes((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
        return true;
    }
    // Builds the same form of path as the field reader does, so reports on missing assets and on
    // mistyped fields name a field alike.
    static std::string Join(const std::string& at, const char* key) {
        return at.empty() ? key : at + "." + key;
    }
    static std::string Index(const std::string& field, size_t i) {
        return field + "[" + std::to_string(i) + "]";
    }

    std::string assetsDir_;
    // Held by reference, here and in the field reader, so the report must outlive this object.
    ContentReport& report_;
    JsonFieldReader fields_;
};

// Fills the lobby's map and checks that its pages cover the levels. Stopping when the section is
// not an object keeps the size checks from adding reports about lists that were never read.
void ReadLobby(ResourceReader& r, const json& e, LobbyResource& out, int stageCount) {
    const std::string at = "LobbyResource";
    if (!r.Fields().CheckObject(
            e, at, {"listImageBGMaps", "listButtonsOnMap", "sprLevelButtonUnlocked", "sprLevelButtonLocked"}))
        return;
    r.Sprites(e, "listImageBGMaps", at, out.listImageBGMaps);
    r.Pages(e, "listButtonsOnMap", at, out.listButtonsOnMap);
    r.Sprite(e, "sprLevelButtonUnlocked", at, out.sprLevelButtonUnlocked);
    r.Sprite(e, "sprLevelButtonLocked", at, out.sprLevelButtonLocked);
    // Rounds up so that a partly filled last page counts: 20 levels give (20 + 5) / 6 = 4 pages,
    // and 18 give 3.
    const size_t pages = static_cast<size_t>((stageCount + kLevelsPerPage - 1) / kLevelsPerPage);
    r.ExpectSize(out.listButtonsOnMap.size(), pages, at + ".listButtonsOnMap", "the levels' page count");
    // Backgrounds are compared with the pages actually read, not with the computed count, so a
    // wrong page count is not reported a second time when the two lists agree.
    r.ExpectSize(out.listImageBGMaps.size(), out.listButtonsOnMap.size(), at + ".listImageBGMaps",
                 "one per page of listButtonsOnMap");
    for (size_t i = 0; i < out.listButtonsOnMap.size(); ++i) {
        // The last page needs buttons only for the levels left over: with 20 levels, the page at
        // index 3 needs 20 - 18 = 2. Spare buttons are accepted, as only a shortage is reported.
        const size_t levelsHere = std::min<size_t>(kLevelsPerPage, stageCount - i * kLevelsPerPage);
        if (out.listButtonsOnMap[i].listButton.size() < levelsHere)
            r.Fields().Problem(
                at + ".listButtonsOnMap[" + std::to_string(i) + "].listButton",
                "has fewer buttons than the " + std::to_string(levelsHere) + " levels of its page");
    }
}

void ReadSpinning(ResourceReader& r, const json& e, SpinningResource& out, const DataShopController& shop) {
    const std::string at = "SpinningResource";
    if (!r.Fields().CheckObject(e, at, {"listIconSpinReward", "listIconSpinRewardWatchVideo"})) return;
    r.Sprites(e, "listIconSpinReward", at, out.listIconSpinReward);
    r.Sprites(e, "listIconSpinRewardWatchVideo", at, out.listIconSpinRewardWatchVideo);
    // Icons are matched to rewards by slot, so each list must be as long as its own reward table;
    // the free spin and the video spin are checked separately.
    r.ExpectSize(out.listIconSpinReward.size(), shop.dataSpinRewards.size(), at + ".listIconSpinReward",
                 "dataSpinRewards");
    r.ExpectSize(out.listIconSpinRewardWatchVideo.size(), shop.dataSpinRewardForWatchVideo.size(),
                 at + ".listIconSpinRewardWatchVideo", "dataSpinRewardForWatchVideo");
}

void ReadUpgrade(ResourceReader& r, const json& e, UpgradeResource& out, const DataShopController& shop) {
    const std::string at = "UpgradeResource";
    if (!r.Fields().CheckObject(
            e, at, {"listSpriteWeaponItemSkin", "listMaterialCharacter", "listSkeletonCharacterUI"}))
        return;
    r.Sprites(e, "listSpriteWeaponItemSkin", at, out.listSpriteWeaponItemSkin);
    r.Colors(e, "listMaterialCharacter", at, out.listMaterialCharacter);
    r.Skeletons(e, "listSkeletonCharacterUI", at, out.listSkeletonCharacterUI);
    // Tints and skeletons go by character position and gun sprites by weapon position, hence the
    // two different lengths expected below.
    const size_t characters = shop.listDataPlayerShop.size();
    r.ExpectSize(out.listSpriteWeaponItemSkin.size(), shop.listWeaponShopData.size(),
                 at + ".listSpriteWeaponItemSkin", "listWeaponShopData");
    r.ExpectSize(out.listMaterialCharacter.size(), characters, at + ".listMaterialCharacter",
                 "listDataPlayerShop");
    r.ExpectSize(out.listSkeletonCharacterUI.size(), characters, at + ".listSkeletonCharacterUI",
                 "listDataPlayerShop");
}

void ReadChooseCharacter(ResourceReader& r, const json& e, ChooseCharacterData& out,
                         const DataShopController& shop) {
    const std::string at = "ChooseCharacterData";
    if (!r.Fields().CheckObject(e, at,
                                {"listAvatarCharacter", "listNameCharacter", "listCharacterDataAnimUI",
                                 "listMaterials", "listGunDefault", "listWeaponType"}))
        return;
    r.Sprites(e, "listAvatarCharacter", at, out.listAvatarCharacter);
    // Names are shown as text, so they are read without the asset check that the sprite and
    // skeleton lists get.
    r.Strings(e, "listNameCharacter", at, out.listNameCharacter);
    r.Skeletons(e, "listCharacterDataAnimUI", at, out.listCharacterDataAnimUI);
    r.Colors(e, "listMaterials", at, out.listMaterials);
    r.Sprites(e, "listGunDefault", at, out.listGunDefault);
    r.WeaponTypes(e, "listWeaponType", at, out.listWeaponType);
    // The six lists are parallel: position k in each describes the character at position k of the
    // shop's list. That is why they share one expected length, and why the readers keep a place
    // for a bad element.
    const size_t n = shop.listDataPlayerShop.size();
    r.ExpectSize(out.listAvatarCharacter.size(), n, at + ".listAvatarCharacter", "listDataPlayerShop");
    r.ExpectSize(out.listNameCharacter.size(), n, at + ".listNameCharacter", "listDataPlayerShop");
    r.ExpectSize(out.listCharacterDataAnimUI.size(), n, at + ".listCharacterDataAnimUI",
                 "listDataPlayerShop");
    r.ExpectSize(out.listMaterials.size(), n, at + ".listMaterials", "listDataPlayerShop");
    r.ExpectSize(out.listGunDefault.size(), n, at + ".listGunDefault", "listDataPlayerShop");
    r.ExpectSize(out.listWeaponType.size(), n, at + ".listWeaponType", "listDataPlayerShop");
}

}  // namespace

// True means the document could be read, not that it had no faults; callers have to look at the
// report for problems in single fields. On false, `out` is left as it was.
bool ResourceAssetsLoader::Load(const std::string& assetsDir, const DataShopController& shop,
                                ResourceAssets& out, ContentReport& report) {
    const std::string file = ResourceReader::File();
    std::ifstream in(fs::path(assetsDir) / "catalogue" / kFile, std::ios::binary);
    if (!in) {
        report.Add(file, "", "cannot be read (missing?)");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions switched off, a syntax error gives a discarded value instead of a throw,
    // which the next test turns into a report.
    const json doc = json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) {
        report.Add(file, "", "is not valid JSON");
        return false;
    }
    ResourceReader r(assetsDir, report);
    if (!r.Fields().CheckObject(
            doc, "", {"LobbyResource", "SpinningResource", "UpgradeResource", "ChooseCharacterData"}))
        return false;
    // Cleared only once the root is known to be an object. From here on, a section that is missing
    // or malformed leaves its part at the defaults, not at values from an earlier load.
    out = ResourceAssets{};
    // Gives null for a missing section after reporting it, so the other sections are still read
    // and one load can show the problems of all four.
    auto section = [&](const char* key) -> const json* {
        const auto it = doc.find(key);
        if (it != doc.end()) return &*it;
        r.Fields().Problem(key, "is missing");
        return nullptr;
    };
    if (const json* e = section("LobbyResource")) ReadLobby(r, *e, out.lobby, shop.GetStageCount());
    if (const json* e = section("SpinningResource")) ReadSpinning(r, *e, out.spinning, shop);
    if (const json* e = section("UpgradeResource")) ReadUpgrade(r, *e, out.upgrade, shop);
    if (const json* e = section("ChooseCharacterData")) ReadChooseCharacter(r, *e, out.chooseCharacter, shop);
    // Copied from the shop data and not read from this file, so the root check above reports a
    // "TaskOnlineResource" section as an unknown field. Later changes to the shop's table do not
    // reach this copy.
    out.taskOnline.rewardCheckPoint = shop.rewardCheckPoint;
    return true;
}
