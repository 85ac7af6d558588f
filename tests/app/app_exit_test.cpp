// The process exit codes and the start-up checks, through whole headless runs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "../TestDir.h"
#include "app/App.h"
#include "app/AppContentCheck.h"
#include "platform/core/Log.h"
#include "platform/render/AssetPaths.h"
#include "platform/storage/Settings.h"

namespace ks {
namespace {

namespace fs = std::filesystem;

// A scratch folder with a content folder that links to the shipped content, except for the folders a
// test copies in order to break one of their files.
class AppRun : public ::testing::Test {
public:
    // The asset root is shared by the whole process, so it is remembered here for TearDown to put
    // back after a run on another content folder. Tests that need more than one frame, or a script
    // to decide the end, change the options afterwards.
    void SetUp() override {
        Log::SetQuiet(true);
        shipped_ = AssetPaths::Root();
        fs::remove_all(dir);
        fs::create_directories(assets);
        // One link for each top-level entry, not a single link for the whole folder, so that Own
        // can swap one of them for a copy and leave the rest shared.
        for (const auto& entry : fs::directory_iterator(shipped_))
            fs::create_directory_symlink(fs::absolute(entry.path()), assets / entry.path().filename());
        options.headless = true;
        options.frames = 1;
        options.dataDir = (dir / "data").string();
    }
    void TearDown() override {
        AssetPaths::SetRoot(shipped_);
        // A test may have left the data folder or a file in it without write permission, which
        // would make the removal below fail. The scratch folder gets its rights back first, then
        // each entry as it is visited, so a folder is opened up before the iterator steps into it.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(dir, ec))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        // Removing a link removes only the link, so the shipped content behind it stays.
        fs::remove_all(dir);
        Log::SetQuiet(false);
    }
    // The file `relative` in a private copy of its folder, for the test to break.
    fs::path Own(const fs::path& relative) {
        // The first part of the path picks the folder to copy: for "bosses/data/x.json" the whole
        // of "bosses" is copied. Call this once per top-level folder in a test, since a second
        // call would find a filled folder instead of a link and the remove would throw.
        const fs::path folder = assets / *relative.begin();
        // The link has to go before the copy is made, otherwise the test would later write through
        // it into the shipped files.
        fs::remove(folder);
        fs::copy(shipped_ / *relative.begin(), folder, fs::copy_options::recursive);
        return assets / relative;
    }
    // Runs the game; the exit code, with what it printed in `printed`.
    int Run(std::string& printed) {
        ::testing::internal::CaptureStderr();
        // The App is a temporary that is destroyed at the end of this statement, so anything it
        // prints while shutting down is still captured.
        const int code = App(options).Run();
        printed = ::testing::internal::GetCapturedStderr();
        return code;
    }

    fs::path dir = UniqueTestDir("ks_exit");
    // Built from dir, so it must stay declared after it.
    fs::path assets = dir / "assets";
    AppOptions options;

private:
    fs::path shipped_;
};

// The name becomes part of the test's name, so it must be unique and hold only letters and digits.
// breakIt is called once SetUp has linked the content, and reaches the fixture through its public
// members.
struct BrokenContent {
    const char* name;
    std::function<void(AppRun&)> breakIt;
    const char* expected;  // "file: field: message", in part
};

class BrokenContentRun : public AppRun, public ::testing::WithParamInterface<BrokenContent> {};

TEST_P(BrokenContentRun, ExitsTwoNamingFileAndField) {
    GetParam().breakIt(*this);
    options.assetsDir = assets.string();
    // Level 0 is the one whose map the TruncatedLevel row cuts short.
    options.level = 0;
    std::string printed;
    EXPECT_EQ(Run(printed), 2);
    EXPECT_NE(printed.find(GetParam().expected), std::string::npos) << printed;
}

// Keeps the entries with indices below keep: with 3, entries 0 to 2 stay. The list must hold at
// least keep entries, or the erase would start past its end.
void DropEnemiesPast(const fs::path& file, size_t keep) {
    nlohmann::json j = nlohmann::json::parse(std::ifstream(file));
    j["listEnemyShopData"].erase(j["listEnemyShopData"].begin() + static_cast<long>(keep),
                                 j["listEnemyShopData"].end());
    std::ofstream(file) << j.dump();
}

// The reading stream is a temporary that closes before the file is opened again for writing, which
// empties it. Pass a path that came from Own, because a linked one would change the shipped file.
void EditJson(const fs::path& file, const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json j = nlohmann::json::parse(std::ifstream(file));
    edit(j);
    std::ofstream(file) << j.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, BrokenContentRun,
    ::testing::Values(
        BrokenContent{"TruncatedLevel", [](AppRun& t) { fs::resize_file(t.Own("levels/level_0.tmj"), 300); },
                      "levels/level_0.tmj: map: "},
        BrokenContent{"TruncatedCatalogue",
                      [](AppRun& t) { fs::resize_file(t.Own("catalogue/guns.json"), 200); },
                      "catalogue/guns.json: "},
        BrokenContent{"ThreeEnemiesOf29",
                      [](AppRun& t) { DropEnemiesPast(t.Own("catalogue/enemies.json"), 3); },
                      "catalogue/enemies.json: listEnemyShopData: has 3 entries"},
        BrokenContent{"BrokenSkeleton",
                      [](AppRun& t) { std::ofstream(t.Own("skeletons/player_1.json")) << "{\"bones\": 7}"; },
                      "skeletons/player_1.json: skeleton: "},
        BrokenContent{"BossDashOfNoTime",
                      [](AppRun& t) {
                          // Zero is still a well-formed number, so this row reaches the check of
                          // the value's range and not just the JSON parser.
                          EditJson(t.Own("bosses/boss5_attacks.json"),
                                   [](nlohmann::json& j) { j["DataBoss5_Dash"]["DashDuration"] = 0; });
                      },
                      "bosses/boss5_attacks.json: DataBoss5_Dash.DashDuration: "},
        BrokenContent{"BossRecordOutOfRange",
                      [](AppRun& t) {
                          EditJson(t.Own("bosses/data/Data_BossTwoCalculatorAttack.json"),
                                   [](nlohmann::json& j) { j["dashAmount"] = -1; });
                      },
                      "bosses/data/Data_BossTwoCalculatorAttack.json: dashAmount: "},
        BrokenContent{"BossBrainWithAnUnknownAction",
                      [](AppRun& t) {
                          EditJson(t.Own("bosses/boss_4.json"), [](nlohmann::json& j) {
                              j["states"][1]["actions"][0]["type"] = "AI_NoSuchAction";
                          });
                      },
                      "bosses/boss_4.json: states: "},
        BrokenContent{"BossThreeWithoutItsCrazySkin",
                      [](AppRun& t) {
                          // The skin's data is kept under another name before the old key is
                          // erased, so the only thing lacking is the name "crazy".
                          EditJson(t.Own("skeletons/boss_3.json"), [](nlohmann::json& j) {
                              j["skins"]["angry"] = j["skins"]["crazy"];
                              j["skins"].erase("crazy");
                          });
                      },
                      "skeletons/boss_3.json: skins"},
        BrokenContent{"NoContentFolder", [](AppRun& t) { fs::remove_all(t.assets); },
                      "assets: is not a folder of game content"}),
    [](const ::testing::TestParamInfo<BrokenContent>& info) { return std::string(info.param.name); });

// Leaves assetsDir unset, so the run uses the default content and not the linked folder. It is the
// counterpart of the broken rows: the same check must let unchanged content through.
TEST_F(AppRun, ShippedContentPassesTheCheckAndReportsItsCost) {
    options.reportPath = (dir / "r.json").string();
    std::string printed;
    ASSERT_EQ(Run(printed), 0) << printed;
    const auto report = nlohmann::json::parse(std::ifstream(options.reportPath));
    EXPECT_TRUE(report["content_check_seconds"].is_number());
}

TEST_F(AppRun, ALevelPastTheLastPlaysTheLastAndIsNeverStored) {
    {
        // The block closes the store before the run opens the same data folder.
        Settings::OpenResult first = Settings::Open(options.dataDir);
        ASSERT_TRUE(first.store) << first.message;
        first.store->SetInt("keyDataUserCURRENT_LEVEL", 1);
    }
    options.level = 99;
    options.reportPath = (dir / "r.json").string();
    std::string printed;
    // A level that is too high is reported but is not an error, so the run still ends with 0.
    ASSERT_EQ(Run(printed), 0) << printed;
    // However many levels the game ships.
    const int shipped = CountShippedLevels(std::string(KS_SOURCE_DIR) + "/assets");
    ASSERT_GT(shipped, 1);
    EXPECT_NE(printed.find("--level 99: there are " + std::to_string(shipped) + " levels"), std::string::npos)
        << printed;
    const auto report = nlohmann::json::parse(std::ifstream(options.reportPath));
    // Levels count from zero: if ten were shipped, --level 99 would play level 9.
    EXPECT_EQ(report["level"], shipped - 1);
    Settings::OpenResult after = Settings::Open(options.dataDir);
    ASSERT_TRUE(after.store) << after.message;
    // The value seeded before the run must survive it, so neither 99 nor the level played in its
    // place was written over the player's progress.
    EXPECT_EQ(after.store->GetInt("keyDataUserCURRENT_LEVEL"), 1);
}

// A map given by --map is the level played: it must load and be playable, or the run stops before
// its first frame with the map's own file named.
TEST_F(AppRun, ABadMapStopsTheRunNamingTheMap) {
    const fs::path arena = fs::path(KS_SOURCE_DIR) / "tests/arenas/levels/boss_2.tmj";
    const fs::path mine = dir / "arenas/levels/mine.tmj";
    fs::create_directories(mine.parent_path());
    // Puts tiles beside levels, as in the content folder, so the copied map finds the same
    // neighbours there.
    fs::create_directory_symlink(fs::absolute(AssetPaths::Root() / "tiles"), dir / "arenas/tiles");
    struct Case {
        const char* name;
        std::function<void()> writeIt;  // writes `mine`, or leaves it missing
        const char* expected;
    };
    const Case table[] = {
        {"missing", [] {}, ": is not a map file that can be read"},
        {"truncated",
         [&] {
             fs::copy_file(arena, mine, fs::copy_options::overwrite_existing);
             fs::resize_file(mine, 400);
         },
         ": not valid JSON"},
        {"no spawn point",
         [&] {
             nlohmann::json j = nlohmann::json::parse(std::ifstream(arena));
             nlohmann::json kept = nlohmann::json::array();
             // Copies over every object of this layer except the spawn markers, so the map stays
             // valid JSON and fails only on the count of markers, which is now zero.
             for (const nlohmann::json& o : j["layers"][3]["objects"])
                 if (o["type"] != "SpawnPlayer") kept.push_back(o);
             j["layers"][3]["objects"] = kept;
             std::ofstream(mine) << j.dump();
         },
         ": needs exactly one SpawnPlayer marker"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // Clears what the row before wrote; the "missing" row relies on finding nothing here,
        // wherever it stands in the table.
        fs::remove(mine);
        c.writeIt();
        options.mapPath = mine.string();
        std::string printed;
        EXPECT_EQ(Run(printed), 2);
        EXPECT_NE(printed.find(mine.string() + c.expected), std::string::npos) << printed;
    }
}

// Each boss's arena fixture passes the level check and plays, as the level after the shipped ones.
TEST_F(AppRun, AMapPlaysAsTheLevelPastTheShippedOnes) {
    // Counts level_0, level_1 and so on up to the first gap. Because numbering starts at zero, the
    // count is also the index that comes next: with level_0 to level_9 shipped, the map must
    // report level 10.
    int shipped = 0;
    while (
        fs::exists(fs::path(KS_SOURCE_DIR) / "assets/levels" / ("level_" + std::to_string(shipped) + ".tmj")))
        ++shipped;
    options.frames = 5;
    for (int boss = 1; boss <= 5; ++boss) {
        const std::string arena = "boss_" + std::to_string(boss) + ".tmj";
        SCOPED_TRACE(arena);
        options.mapPath = (fs::path(KS_SOURCE_DIR) / "tests/arenas/levels" / arena).string();
        // A report of its own for each boss, so a run that wrote none could not pass on the report
        // of the boss before.
        options.reportPath = (dir / ("r" + std::to_string(boss) + ".json")).string();
        std::string printed;
        ASSERT_EQ(Run(printed), 0) << printed;
        const auto report = nlohmann::json::parse(std::ifstream(options.reportPath));
        EXPECT_EQ(report["scene"], "GamePlay");
        EXPECT_EQ(report["level"], shipped) << "the map did not come after the shipped levels";
        EXPECT_EQ(report["kill_target"], 1);
    }
}

struct FolderFault {
    const char* name;
    std::function<void(const fs::path& data)> makeIt;
    bool needsRights;  // the fault comes from file modes, which root ignores
    int code;
    const char* expected;
};

class DataFolderFault : public AppRun, public ::testing::WithParamInterface<FolderFault> {};

// Runs twice on one data folder: the first run must succeed and leaves real files behind, then the
// fault is put in and the second run must fail on it.
TEST_P(DataFolderFault, GetsItsOwnCodeAndNamesTheFile) {
    if (GetParam().needsRights && geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
    const fs::path data = options.dataDir;
    {
        std::string printed;
        ASSERT_EQ(Run(printed), 0) << printed;  // a folder with a settings file in it
    }
    GetParam().makeIt(data);
    std::string printed;
    EXPECT_EQ(Run(printed), GetParam().code);
    EXPECT_NE(printed.find(GetParam().expected), std::string::npos) << printed;
    // A damaged or read-only folder must not be reported as one that another run holds, since the
    // player would then look for the wrong cause.
    EXPECT_EQ(printed.find("in use"), std::string::npos) << printed;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DataFolderFault,
    ::testing::Values(FolderFault{"LockFileIsAFolder",
                                  [](const fs::path& d) {
                                      // The lock file is removed first because a folder cannot be
                                      // created where a file of that name stands. This fault, like
                                      // the next one, does not depend on file modes, so it is
                                      // tested for root too.
                                      fs::remove(d / "settings.lock");
                                      fs::create_directory(d / "settings.lock");
                                  },
                                  false, 4, "settings.lock' is a folder"},
                      FolderFault{"DataFolderIsAFile",
                                  [](const fs::path& d) {
                                      fs::remove_all(d);
                                      std::ofstream(d) << "x";
                                  },
                                  false, 4, "it is not a folder"},
                      FolderFault{"ReadOnlyFolder", [](const fs::path& d) { chmod(d.c_str(), 0555); }, true,
                                  4, "cannot write the data folder"},
                      FolderFault{"ReadOnlySettingsFile",
                                  [](const fs::path& d) { chmod((d / "settings.db").c_str(), 0444); }, true,
                                  4, "cannot write the settings file"}),
    [](const ::testing::TestParamInfo<FolderFault>& info) { return std::string(info.param.name); });

// A failure found during the run stops it with its own code, as a failed save does.
TEST_F(AppRun, AStopDuringTheRunEndsItWithThatCode) {
    // AddInstaller is static, so the installer outlives this test and applies to later Apps in the
    // process. The flag keeps a repeated run of the test from adding it a second time.
    static bool installed = false;
    if (!installed) {
        App::AddInstaller([](App& app) {
            app.script().RegisterCommand("fail-save", {0, 0, "fail-save", [&app](ScriptRunner::Step&) {
                                                           app.Stop(ExitCode::CannotWriteData,
                                                                    "cannot save: settings.db: disk full");
                                                           // The step itself reports success, so it must be the
                                                           // Stop call that ends the run and sets the exit
                                                           // code, not a failed script step.
                                                           return ScriptRunner::Status::Done;
                                                       }});
        });
        installed = true;
    }
    std::ofstream(dir / "s.txt") << "wait-frames 3\nfail-save\nwait-frames 100\n";
    // Lifts the one-frame limit from SetUp, which would end the run before the script reached
    // fail-save.
    options.frames.reset();
    options.scriptPath = (dir / "s.txt").string();
    options.reportPath = (dir / "r.json").string();
    std::string printed;
    EXPECT_EQ(Run(printed), 4);
    EXPECT_NE(printed.find("cannot save: settings.db: disk full"), std::string::npos) << printed;
    const auto report = nlohmann::json::parse(std::ifstream(options.reportPath));
    // Three frames of waiting and at most one more for the command. Had the stop been ignored, the
    // last line would have pushed the count past 100.
    EXPECT_LE(report["frames"].get<int>(), 4);
}

// The first line is valid and the fault is on the second, so the error can only come from reading
// the whole script before playing it. The absent report shows that the run ended before it had
// anything to write.
TEST_F(AppRun, ABadWordOnALaterLineStopsBeforeAnyFrame) {
    std::ofstream(dir / "s.txt") << "wait 1\ntap-screen abc def\n";
    options.scriptPath = (dir / "s.txt").string();
    options.reportPath = (dir / "r.json").string();
    std::string printed;
    EXPECT_EQ(Run(printed), 2);
    EXPECT_NE(printed.find("s.txt:2: \"abc\" is not a number"), std::string::npos) << printed;
    EXPECT_FALSE(fs::exists(options.reportPath));
}

}  // namespace
}  // namespace ks
