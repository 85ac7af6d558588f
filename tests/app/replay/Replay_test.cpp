#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "TestDir.h"
#include "app/App.h"
#include "app/RunRecording.h"
#include "data/profile/DataManager.h"
#include "level/GameManager.h"
#include "platform/core/Log.h"
#include "ui/level/GameoverController.h"

namespace {

namespace fs = std::filesystem;

// Whole runs of the executable, in process: a recorded bot run and replays of its record, each on
// a data folder of its own that starts empty (as a bug report's replay would on another machine).
class ReplayRun : public ::testing::Test {
protected:
    ReplayRun() : dir_(UniqueTestDir("ks_replay")) {
        ks::Log::SetQuiet(true);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~ReplayRun() override {
        ResetGameStatics();
        fs::remove_all(dir_);
        ks::Log::SetQuiet(false);
    }

    static void ResetGameStatics() {
        GameManager::ResetStatics();
        DataManager::ResetStatics();
        GameoverController::ResetStatics();
    }

    // Runs the game with `o` on a fresh data folder; returns the exit code, fills `report`.
    int Run(ks::AppOptions o, nlohmann::json& report) {
        ResetGameStatics();
        const std::string name = "run" + std::to_string(runs_++);
        o.dataDir = (dir_ / name).string();
        o.reportPath = (dir_ / (name + ".json")).string();
        const int code = ks::App(o).Run();
        if (code == 0) report = nlohmann::json::parse(std::ifstream(o.reportPath));
        return code;
    }

    // A bot run of `level`, 20 s of game time, recorded to `record`.
    nlohmann::json RecordBotRun(int level, const fs::path& record) {
        ks::AppOptions o;
        o.headless = true;
        o.autoplay = true;
        o.level = level;
        o.maxSeconds = 20.0;
        o.seed = 11;
        o.recordPath = record.string();
        nlohmann::json report;
        EXPECT_EQ(Run(o, report), 0);
        return report;
    }

    int Replay(const fs::path& record, nlohmann::json& report) {
        ks::AppOptions o;
        o.replayPath = record.string();
        return Run(o, report);
    }

    static nlohmann::json ReadJson(const fs::path& p) { return nlohmann::json::parse(std::ifstream(p)); }
    static void WriteJson(const fs::path& p, const nlohmann::json& j) { std::ofstream(p) << j.dump(); }

    fs::path dir_;

private:
    int runs_ = 0;
};

class ReplayOfLevel : public ReplayRun, public ::testing::WithParamInterface<int> {};

// The replay needs no bot: the bot's taps are in the record, and the run ends as recorded.
TEST_P(ReplayOfLevel, EndsWithTheRecordedHash) {
    const fs::path record = dir_ / "bot.json";
    const nlohmann::json recorded = RecordBotRun(GetParam(), record);
    ASSERT_TRUE(recorded.contains("state_hash")) << recorded.dump();
    const nlohmann::json events = ReadJson(record)["events"];
    ASSERT_FALSE(events.empty()) << "the bot made no tap";

    nlohmann::json replayed;
    ASSERT_EQ(Replay(record, replayed), 0);
    EXPECT_EQ(replayed["state_hash"], recorded["state_hash"]);
    EXPECT_EQ(replayed["frames"], recorded["frames"]);
    EXPECT_EQ(replayed["kills"], recorded["kills"]);
    EXPECT_EQ(replayed["level"], GetParam());
    EXPECT_FALSE(replayed.contains("taps")) << "a bot played the replay";
}

INSTANTIATE_TEST_SUITE_P(Levels, ReplayOfLevel, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST_F(ReplayRun, OneTapMovedByAFrameEndsWithAnotherHash) {
    const fs::path record = dir_ / "bot.json";
    const nlohmann::json recorded =
        RecordBotRun(1, record);  // the first level opens on the tutorial, whose skip tap changes nothing
    nlohmann::json j = ReadJson(record);
    nlohmann::json& events = j["events"];
    // The first press and its release, one frame later each: the first walk starts a frame late, so
    // every later step differs. (The last tap may fall where the soldier already walks, and change
    // nothing.)
    size_t down = events.size();
    for (size_t i = 0; i < events.size() && down == events.size(); ++i)
        if (events[i]["kind"] == "down") down = i;
    ASSERT_LT(down + 1, events.size());
    ASSERT_EQ(events[down + 1]["kind"], "up");
    for (size_t i = down; i <= down + 1; ++i) events[i]["frame"] = events[i]["frame"].get<int64_t>() + 1;
    // Keep the record in frame order: a later event may share the moved release's frame.
    ASSERT_TRUE(down + 2 >= events.size() ||
                events[down + 2]["frame"].get<int64_t>() >= events[down + 1]["frame"].get<int64_t>());
    const fs::path moved = dir_ / "moved.json";
    WriteJson(moved, j);

    nlohmann::json replayed;
    ASSERT_EQ(Replay(moved, replayed), 0);
    EXPECT_NE(replayed["state_hash"], recorded["state_hash"]);
}

struct BadReplay {
    const char* name;
    const char* patch;     // JSON merge patch on a good record; null: the file is not JSON
    const char* expected;  // part of the message
};

class RefusedReplay : public ReplayRun, public ::testing::WithParamInterface<BadReplay> {};

// A record the build cannot play is refused before the run, with a message and exit code 2.
TEST_P(RefusedReplay, SaysWhyAndExitsWith2) {
    const fs::path record = dir_ / "r.json";
    ks::InputRecord good;
    good.buildVersion = ks::GetBuildVersion();
    good.options = {{"scene", "GamePlay"}, {"level", 0}};
    good.frames = 10;
    nlohmann::json j = good.ToJson();
    if (GetParam().patch) {
        j.merge_patch(nlohmann::json::parse(GetParam().patch));
        WriteJson(record, j);
    } else {
        std::ofstream(record) << "{\"format\": 1, \"events\": [";
    }
    testing::internal::CaptureStderr();
    nlohmann::json report;
    EXPECT_EQ(Replay(record, report), 2);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(GetParam().expected), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(dir_ / "run0.json")) << "a refused record still ran";
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedReplay,
    ::testing::Values(BadReplay{"ForeignBuild", R"({"build_version": "0.0-elsewhere"})",
                                "recorded by build 0.0-elsewhere"},
                      BadReplay{"NotJson", nullptr, "not a JSON record"},
                      BadReplay{"NoScene", R"({"options": {"scene": null}})", "\"options.scene\""},
                      BadReplay{"BadLevel", R"({"options": {"level": -3}})", "\"options.level\""},
                      BadReplay{"BadMap", R"({"options": {"map": 7}})", "\"options.map\""},
                      BadReplay{"BadEvent", R"({"events": [{"frame": 2, "kind": "down"}]})", "events[0]"}),
    [](const auto& info) { return std::string(info.param.name); });

// A map played with --map is in the record: the replay plays the same map to the same end.
TEST_F(ReplayRun, AMapRunReplaysOnTheSameMap) {
    const fs::path record = dir_ / "map.json";
    ks::AppOptions o;
    o.headless = true;
    o.autoplay = true;
    o.mapPath = std::string(KS_SOURCE_DIR) + "/tests/arenas/levels/boss_4.tmj";
    o.maxSeconds = 20.0;
    o.seed = 5;
    o.recordPath = record.string();
    nlohmann::json recorded;
    ASSERT_EQ(Run(o, recorded), 0);
    EXPECT_EQ(ReadJson(record)["options"]["map"], o.mapPath);
    nlohmann::json replayed;
    ASSERT_EQ(Replay(record, replayed), 0);
    EXPECT_EQ(replayed["state_hash"], recorded["state_hash"]);
    EXPECT_EQ(replayed["level"], recorded["level"]);
    EXPECT_EQ(replayed["kill_target"], 1) << "the replay did not play the map";
}

TEST_F(ReplayRun, AMissingRecordIsRefused) {
    testing::internal::CaptureStderr();
    nlohmann::json report;
    EXPECT_EQ(Replay(dir_ / "absent.json", report), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot read the record"), std::string::npos);
}

}  // namespace
