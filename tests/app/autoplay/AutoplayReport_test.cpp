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
// The index of the level's boss as its map places it, -1 for none.
int BossOfLevel(int level) {
    const fs::path map =
        fs::path(KS_SOURCE_DIR) / "assets" / "levels" / ("level_" + std::to_string(level) + ".tmj");
    const nlohmann::json doc = nlohmann::json::parse(std::ifstream(map));
    for (const nlohmann::json& layer : doc["layers"]) {
        if (!layer.contains("objects")) continue;
        for (const nlohmann::json& o : layer["objects"]) {
            if (o.value("type", "") != "BossCreator") continue;
            for (const nlohmann::json& prop : o["properties"])
                if (prop["name"] == "indexBoss") return prop["value"].get<int>();
        }
    }
    return -1;
}

class AutoplayReport : public ::testing::TestWithParam<int> {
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
    const int boss = BossOfLevel(GetParam());
    const nlohmann::json r = RunBot(GetParam());
    ASSERT_EQ(r["result"], "win") << r.dump();
    // The run waits for the last coins: all that was dropped was picked up.
    EXPECT_GT(r["money_dropped"].get<int>(), 0) << r.dump();
    EXPECT_EQ(r["money"], r["money_dropped"]) << r.dump();
    // Nothing heals in a level: what the bar lost is what was taken (the soldier starts full).
    const int taken = r["damage_taken"].get<int>(), left = r["health_left"].get<int>();
    EXPECT_GT(left, 0) << r.dump();
    EXPECT_GE(taken, 0) << r.dump();
    if (boss < 0) {
        EXPECT_TRUE(r["boss"].is_null()) << r.dump();
        EXPECT_EQ(r["boss_killed"], false) << r.dump();
    } else {
        EXPECT_EQ(r["boss"], boss) << r.dump();
        EXPECT_EQ(r["boss_killed"], true) << r.dump();
    }
}

// A level without a boss and two with one, a beam among them.
INSTANTIATE_TEST_SUITE_P(Levels, AutoplayReport, ::testing::Values(1, 4, 16),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
