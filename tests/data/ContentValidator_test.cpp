/*
 * Runs the content checks over the shipped assets and over scratch copies with something broken,
 * and expects each fault back with its kind, file and field. Catalogue and level cases edit JSON
 * on disk and rerun ValidateAll on the whole folder. Sound cases edit a table in memory, which is
 * written out before CheckSounds runs alone. Both case tables put the sound state back between
 * cases, so one fault cannot hide or cause another. Paths in reports are relative to the assets
 * folder, and an empty field means the file or folder as a whole.
 */
#include "data/catalogue/ContentValidator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "TestDir.h"
#include "data/catalogue/AssetReferenceValidator.h"
#include "data/catalogue/NameSound.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Only read from here: the cases that break something work on a copy under their own scratch
// folder.
const std::string kAssets = std::string(KS_SOURCE_DIR) + "/assets";

// A missing file reads as empty text, and parse throws on that as it does on malformed JSON, so a
// bad path ends the test instead of yielding an empty document.
json ReadJson(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return json::parse(s.str());
}

// Replaces whatever the file held. The temporary stream closes at the end of the statement, so the
// text is on disk before a validator opens the file.
void WriteText(const fs::path& p, const std::string& text) {
    std::ofstream(p) << text;
}

// Looks for one exact match and ignores other problems, because a single fault may be reported in
// several places.
bool HasProblem(const ContentReport& r, ProblemKind kind, const std::string& file, const std::string& field) {
    for (const auto& p : r.GetProblems())
        if (p.kind == kind && p.file == file && p.field == field) return true;
    return false;
}

// A copy of the real catalogue in a scratch assets folder, with as many copies of a small level map
// as there are stages, that one case at a time breaks.
class BrokenContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Anything left in the folder by an earlier run is cleared first; removing a folder that
        // does not exist is no error.
        root_ = UniqueTestDir("ks_content");
        fs::remove_all(root_);
        fs::create_directories(root_ / "levels");
        // Without the recursive option this takes only the files directly in the folder and
        // creates the target folder itself.
        fs::copy(kAssets + "/catalogue", root_ / "catalogue");
        // The number of maps follows the stage list, since a mismatch between the two is itself a
        // content problem.
        const size_t stages = ReadJson(root_ / "catalogue/stages.json")["listDataStage"].size();
        for (size_t i = 0; i < stages; ++i)
            fs::copy_file(fs::path(KS_TEST_DIR) / "fixtures/level_markers.tmj",
                          root_ / "levels" / ("level_" + std::to_string(i) + ".tmj"));
    }
    void TearDown() override { fs::remove_all(root_); }

    // Loads the scratch file, lets the change work on it by reference and writes it all back. A
    // change may therefore replace the whole document, as the case with a file of the wrong shape
    // does.
    void Edit(const std::string& file, const std::function<void(json&)>& change) {
        json doc = ReadJson(root_ / file);
        change(doc);
        WriteText(root_ / file, doc.dump(1));
    }

    fs::path root_;
};

// Stricter than the tests on copies: a missing asset of the shipped content fails here too.
TEST(ContentValidatorTest, RealContentIsCleanWithEveryAssetPresent) {
    const ContentReport report = ContentValidator::ValidateAll(kAssets);
    EXPECT_TRUE(report.IsClean()) << report.ToText();
}

TEST_F(BrokenContentTest, UntouchedCopyHasNoContentProblems) {
    const ContentReport report = ContentValidator::ValidateAll(root_.string());
    // Only content problems are ruled out, because the scratch folder holds no icons or sounds and
    // references to them may be reported as missing assets. This is the baseline that gives the
    // broken cases their meaning.
    EXPECT_FALSE(report.HasContentProblems()) << report.ToText();
}

// The reported file can differ from the edited one: raising a level in a map can show up as enemy
// arrays that are too short.
struct BrokenCase {
    const char* what;
    const char* file;  // file to change, relative to the assets folder
    std::function<void(json&)> change;
    ProblemKind kind;
    const char* reportedFile;
    const char* reportedField;
};

TEST_F(BrokenContentTest, EachFaultIsReportedWithItsFileAndField) {
    const std::string guns = "catalogue/guns.json", enemies = "catalogue/enemies.json";
    const std::string rewards = "catalogue/rewards.json";
    // The edits stay small so that each breaks one rule. Erasing index 16, 20 or 4 leaves a list
    // just one element short. Id 603 exists but belongs to a shirt, so a check that the id is
    // known would not be enough. The two cases that set level 99 make the same edit and look for
    // its two separate reports, one on the marker and one on the enemy's arrays. Enemy 1029 and
    // boss 5 are values the catalogue look-ups do not know.
    const BrokenCase cases[] = {
        {"a gun too few", "catalogue/guns.json", [](json& d) { d["listWeaponShopData"].erase(16); },
         ProblemKind::Content, "catalogue/guns.json", "listWeaponShopData"},
        {"id not in map order", "catalogue/guns.json",
         [](json& d) { d["listWeaponShopData"][3]["id"] = 999; }, ProblemKind::Content, "catalogue/guns.json",
         "listWeaponShopData[3].id"},
        {"default weapon not a gun", "catalogue/enemies.json",
         [](json& d) { d["listEnemyShopData"][5]["defaultWeapon"] = 603; }, ProblemKind::Content,
         "catalogue/enemies.json", "listEnemyShopData[5].defaultWeapon"},
        {"damage array too short", "catalogue/guns.json",
         [](json& d) { d["listWeaponShopData"][2]["damagePerLevel"].erase(20); }, ProblemKind::Content,
         "catalogue/guns.json", "listWeaponShopData[2].damagePerLevel"},
        {"rank records too few", "catalogue/guns.json",
         [](json& d) { d["listWeaponShopData"][0]["listShopDataGunPerRank"].erase(4); }, ProblemKind::Content,
         "catalogue/guns.json", "listWeaponShopData[0].listShopDataGunPerRank"},
        {"reward kind the profile cannot credit", "catalogue/rewards.json",
         [](json& d) { d["dataSpinRewards"][1]["items"]["IndexReward"] = "DAY_PLAY"; }, ProblemKind::Content,
         "catalogue/rewards.json", "dataSpinRewards[1].items.IndexReward"},
        {"weights sum to zero", "catalogue/rewards.json",
         [](json& d) {
             // Every weight has to go to zero, as a single positive one would still allow a draw.
             // The report names the list, not an entry, because only the sum is wrong.
             for (auto& e : d["listNewCrateReward"]) e["probability"] = 0;
         },
         ProblemKind::Content, "catalogue/rewards.json", "listNewCrateReward"},
        {"sprite that does not exist", "catalogue/guns.json",
         [](json& d) { d["listWeaponShopData"][0]["icon"] = "icons/no_such_gun"; }, ProblemKind::MissingAsset,
         "catalogue/guns.json", "listWeaponShopData[0].icon"},
        {"sound name that is no sound", "catalogue/guns.json",
         [](json& d) { d["listWeaponShopData"][4]["nameSoundPlay"] = "GUN_LASER"; }, ProblemKind::Content,
         "catalogue/guns.json", "listWeaponShopData[4].nameSoundPlay"},
        {"stage count differs from level count", "catalogue/stages.json",
         [](json& d) { d["listDataStage"].erase(0); }, ProblemKind::Content, "catalogue/stages.json",
         "listDataStage"},
        {"wrong type", "catalogue/characters.json",
         [](json& d) { d["listDataPlayerShop"][0]["hp"] = "lots"; }, ProblemKind::Content,
         "catalogue/characters.json", "listDataPlayerShop[0].hp"},
        {"misspelt field", "catalogue/hats.json",
         [](json& d) { d["listHatShopData"][1]["percentDamageReduce"] = 5; }, ProblemKind::Content,
         "catalogue/hats.json", "listHatShopData[1].percentDamageReduce"},
        {"file of the wrong shape", "catalogue/bosses.json", [](json& d) { d = json::array(); },
         ProblemKind::Content, "catalogue/bosses.json", ""},
        {"level marker beyond the enemy's levels", "levels/level_0.tmj",
         [](json& d) { d["layers"][0]["objects"][0]["properties"][1]["value"] = 99; }, ProblemKind::Content,
         "levels/level_0.tmj", "layers[0].objects[0].properties.levelEnemy"},
        {"enemy arrays shorter than a level needs", "levels/level_0.tmj",
         [](json& d) { d["layers"][0]["objects"][0]["properties"][1]["value"] = 99; }, ProblemKind::Content,
         "catalogue/enemies.json", "listEnemyShopData[0].perLevelHP"},
        {"marker with an unknown enemy", "levels/level_0.tmj",
         [](json& d) { d["layers"][0]["objects"][0]["properties"][0]["value"] = 1029; }, ProblemKind::Content,
         "levels/level_0.tmj", "layers[0].objects[0].properties.idEnemy"},
        {"boss index out of range", "levels/level_0.tmj",
         [](json& d) { d["layers"][0]["objects"][1]["properties"][0]["value"] = 5; }, ProblemKind::Content,
         "levels/level_0.tmj", "layers[0].objects[1].properties.indexBoss"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The backup lies beside the catalogue and level folders, not in them, so it is not taken
        // for content. Its name is reused by each case, hence the overwrite option, without which
        // the second copy would fail.
        const fs::path backup = root_ / "backup";
        fs::copy_file(root_ / c.file, backup, fs::copy_options::overwrite_existing);
        Edit(c.file, c.change);
        const ContentReport report = ContentValidator::ValidateAll(root_.string());
        // An expectation and not an assertion, so that a failing case still reaches the restore
        // below and the remaining cases run on whole files.
        EXPECT_TRUE(HasProblem(report, c.kind, c.reportedFile, c.reportedField)) << report.ToText();
        fs::copy_file(backup, root_ / c.file, fs::copy_options::overwrite_existing);
    }
}

TEST_F(BrokenContentTest, UnreadableFilesStopWithTheirNameNotACrash) {
    // Three kinds of damage at once: JSON cut off inside an array, a file that is gone, and a map
    // that is not JSON. The first run is asked only about the two catalogue files.
    WriteText(root_ / "catalogue/shop.json", "{ \"listGemPack\": [ ");
    fs::remove(root_ / "catalogue/hats.json");
    WriteText(root_ / "levels/level_1.tmj", "not a map");
    ContentReport report = ContentValidator::ValidateAll(root_.string());
    EXPECT_TRUE(HasProblem(report, ProblemKind::Content, "catalogue/shop.json", "")) << report.ToText();
    EXPECT_TRUE(HasProblem(report, ProblemKind::Content, "catalogue/hats.json", "")) << report.ToText();

    // With the catalogue whole again, the broken level map is named.
    fs::copy(kAssets + "/catalogue", root_ / "catalogue",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // The copy above has mended the shop file and brought the hats file back, while the level map
    // stays broken.
    report = ContentValidator::ValidateAll(root_.string());
    EXPECT_TRUE(HasProblem(report, ProblemKind::Content, "levels/level_1.tmj", "")) << report.ToText();
}

TEST_F(BrokenContentTest, NoLevelFolderIsAMissingAssetOnly) {
    fs::remove_all(root_ / "levels");
    const ContentReport report = ContentValidator::ValidateAll(root_.string());
    // No maps at all also differs from the number of stages, yet that must not be counted as a
    // content problem on top of the missing folder.
    EXPECT_TRUE(HasProblem(report, ProblemKind::MissingAsset, "levels", ""));
    EXPECT_FALSE(report.HasContentProblems()) << report.ToText();
}

// The entry of a game sound in a sound table.
json& Entry(json& table, const std::string& name) {
    // The reference returned points into the table, so assigning through it edits the table
    // itself.
    for (json& e : table["sounds"])
        if (e["name"] == name) return e;
    // Throwing on an unknown name keeps a case from going on without having broken anything.
    throw std::runtime_error("no entry " + name);
}

// A sound table naming every game sound with one clip, "sfx/clip", and that clip's file; each case
// breaks one thing.
class SoundTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = UniqueTestDir("ks_sounds");
        fs::remove_all(root_);
        fs::create_directories(root_ / "audio/sfx");
        // Four bytes are enough, because the unbroken table is expected to pass with them: the
        // clip has to exist, not to play.
        WriteText(root_ / "audio/sfx/clip.wav", "RIFF");
        json sounds = json::array();
        // Walks the enum from 1 until a value has no name, so the sounds must be numbered without
        // gaps or the table would end early. Value v lands at index v - 1, so the entry reported
        // as sounds[15] is the sound with value 16.
        for (int v = 1; !GetNameSoundName(static_cast<NameSound>(v)).empty(); ++v)
            sounds.push_back(
                {{"name", GetNameSoundName(static_cast<NameSound>(v))}, {"clips", {"sfx/clip"}}});
        table_ = {{"sounds", sounds}, {"tracks", json::array()}};
    }
    void TearDown() override { fs::remove_all(root_); }

    // Writes the current table and checks it with a new report, so no problem carries over from
    // one case to the next.
    ContentReport Check() {
        WriteText(root_ / "audio/audio_data.json", table_.dump(1));
        ContentReport report;
        AssetReferenceValidator::CheckSounds(root_.string(), report);
        return report;
    }
    fs::path root_;
    json table_;
};

TEST_F(SoundTableTest, EveryGameSoundMustResolveToAClipFile) {
    // The untouched table must pass first, otherwise a problem found below might not come from the
    // case's own change. The second check runs only to print the report on failure.
    EXPECT_TRUE(Check().IsClean()) << Check().ToText();
    const std::string file = "audio/audio_data.json";
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        ProblemKind kind;
        const char* field;
    };
    // The expected field depends on what can be named: the whole list when a sound has no entry or
    // no clips, the sound's name when its file is missing, and the exact position when the path
    // itself is not allowed.
    const Case cases[] = {
        {"a sound the game posts has no entry",
         [](json& t) {
             auto& list = t["sounds"];
             // Removes the entry by name, so the case does not depend on its place in the list.
             list.erase(std::remove_if(list.begin(), list.end(),
                                       [](const json& e) { return e["name"] == "BOX_EXPLOSION"; }),
                        list.end());
         },
         ProblemKind::Content, "sounds"},
        {"an entry without clips", [](json& t) { Entry(t, "LETS_GO")["clips"] = json::array(); },
         ProblemKind::Content, "sounds"},
        {"a clip with no file", [](json& t) { Entry(t, "BOX_EXPLOSION")["clips"] = {"sfx/box_explosion"}; },
         ProblemKind::MissingAsset, "BOX_EXPLOSION"},
        {"a clip that climbs out of the folder", [](json& t) { Entry(t, "WIN")["clips"] = {"../sfx/clip"}; },
         ProblemKind::Content, "sounds[15].clips[0]"},
        {"a music track with no file",
         [](json& t) {
             // The outer braces make an array with one track object in it; without them the list
             // would become the object itself.
             t["tracks"] = {{{"name", "Menu"}, {"track", "music/menu"}}};
         },
         ProblemKind::MissingAsset, "tracks[0].track"},
    };
    const json whole = table_;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each change works on the member in place, so the table is put back from the saved copy
        // first.
        table_ = whole;
        c.change(table_);
        const ContentReport report = Check();
        EXPECT_TRUE(HasProblem(report, c.kind, file, c.field)) << report.ToText();
    }
    fs::remove(root_ / "audio/audio_data.json");
    ContentReport report;
    // Called directly, because Check would write the table again before looking. A missing table
    // counts as a missing asset, not as faulty content.
    AssetReferenceValidator::CheckSounds(root_.string(), report);
    EXPECT_TRUE(HasProblem(report, ProblemKind::MissingAsset, file, "")) << report.ToText();
}

}  // namespace
