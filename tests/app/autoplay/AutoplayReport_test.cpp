#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "GameStatics.h"
#include "TestDir.h"
#include "app/App.h"
#include "platform/core/Log.h"

namespace {

namespace fs = std::filesystem;

// A whole run of the game with the bot, in process, and the fields the bot adds to its report: the
// money the enemies dropped and the part of it that reached the soldier, the damage taken, the
// health left, the level's boss and whether it died.
struct ReportCase {
    int level;
    int boss;  // -1: the level has none
};

class AutoplayReport : public ::testing::TestWithParam<ReportCase> {
protected:
    AutoplayReport() : dir_(UniqueTestDir("ks_autoplay_report")) {
        ks::Log::SetQuiet(true);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ResetGameStatics();
    }
    ~AutoplayReport() override {
        ResetGameStatics();
        fs::remove_all(dir_);
    }

    nlohmann::json RunBot(int level) {
        ks::AppOptions o;
        o.headless = true;
        o.autoplay = true;
        o.expectedLoadout = true;
        o.level = level;
        o.seed = 7;
        o.maxSeconds = 300.0;
        o.dataDir = (dir_ / "data").string();
        o.reportPath = (dir_ / "report.json").string();
        EXPECT_EQ(ks::App(o).Run(), 0);
        return nlohmann::json::parse(std::ifstream(o.reportPath));
    }

private:
    fs::path dir_;
};

TEST_P(AutoplayReport, CountsMoneyDamageAndTheBoss) {
    const nlohmann::json r = RunBot(GetParam().level);
    ASSERT_EQ(r["result"], "win") << r.dump();
    // The run waits for the last coins: all that was dropped was picked up.
    EXPECT_GT(r["money_dropped"].get<int>(), 0) << r.dump();
    EXPECT_EQ(r["money"], r["money_dropped"]) << r.dump();
    // Nothing heals in a level: what the bar lost is what was taken (the soldier starts full).
    const int taken = r["damage_taken"].get<int>(), left = r["health_left"].get<int>();
    EXPECT_GT(left, 0) << r.dump();
    EXPECT_GE(taken, 0) << r.dump();
    if (GetParam().boss < 0) {
        EXPECT_TRUE(r["boss"].is_null()) << r.dump();
        EXPECT_EQ(r["boss_killed"], false) << r.dump();
    } else {
        EXPECT_EQ(r["boss"], GetParam().boss) << r.dump();
        EXPECT_EQ(r["boss_killed"], true) << r.dump();
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, AutoplayReport,
                         ::testing::Values(ReportCase{1, -1}, ReportCase{4, 0}, ReportCase{12, 2}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
