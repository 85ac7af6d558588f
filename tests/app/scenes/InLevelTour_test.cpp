#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TestDir.h"
#include "app/App.h"
#include "platform/core/Log.h"
#include "platform/render/AssetPaths.h"
#include "ui/level/Tutorial_UI.h"

namespace ks {
namespace {

namespace fs = std::filesystem;

// One step of a tour: script lines, then what the dump after them must show.
struct TourStep {
    const char* name;
    std::vector<std::string> lines;
    const char* bottom;  // the Bottom stack
    int level;           // the level being played
};

struct Tour {
    const char* name;
    int level;
    bool autoplay;
    std::vector<TourStep> steps;
    std::string assetsDir = {};  // empty: the shipped content
};

// Runs the game-play scene headless with the tour's script in a child process (the game's statics
// stay its own); gives the exit code.
int RunTour(const fs::path& dir, const fs::path& script, const Tour& tour) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        Log::SetQuiet(true);
        AppOptions o;
        o.headless = true;
        o.scene = "GamePlay";
        o.level = tour.level;
        o.autoplay = tour.autoplay;
        o.adsMode = "watch";
        o.scriptPath = script.string();
        o.dataDir = (dir / "data").string();
        o.assetsDir = tour.assetsDir;
        o.maxSeconds = 600;
        _exit(App(o).Run());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Plays a tour with a fresh data folder in `dir` (which the caller empties first; it may hold the
// tour's content): its steps' lines, a dump after each; checks every dump against its step and gives
// the dumps (empty when the run failed). The folder is left for the caller to read and remove.
std::vector<nlohmann::json> PlayTour(const Tour& tour, const fs::path& dir) {
    fs::create_directories(dir);
    const fs::path script = dir / "tour.txt";
    {
        std::ofstream out(script);
        int n = 0;
        for (const TourStep& s : tour.steps) {
            for (const std::string& line : s.lines) out << line << "\n";
            out << "dump " << (dir / ("step" + std::to_string(n++) + ".json")).string() << "\n";
        }
        out << "quit\n";
    }
    std::vector<nlohmann::json> dumps;
    EXPECT_EQ(RunTour(dir, script, tour), 0);
    int n = 0;
    for (const TourStep& s : tour.steps) {
        SCOPED_TRACE(s.name);
        std::ifstream in(dir / ("step" + std::to_string(n++) + ".json"));
        if (!in.good()) {
            ADD_FAILURE() << "no dump";
            return {};
        }
        const nlohmann::json state = nlohmann::json::parse(in);
        EXPECT_EQ(state["layers"]["Bottom"].dump(), s.bottom);
        EXPECT_EQ(state["gameplay"]["level"], s.level);
        dumps.push_back(state);
    }
    return dumps;
}

// A player's tours of the level's screens: pausing, resuming and replaying by the pause screen's
// buttons and the back key; and a level the bot wins, its end screen, and the next level from it.
TEST(InLevelTour, ThePauseAndEndScreensLeadWhereTheirButtonsSay) {
    const Tour tours[] = {
        {"pause, resume, replay",
         1,
         false,
         {
             {"playing", {"wait 1"}, R"(["INGAME"])", 1},
             {"paused", {"tap BtnPause", "wait 0.5"}, R"(["INGAME","PAUSE_MENU"])", 1},
             {"resumed", {"tap BtnResume", "wait 0.5"}, R"(["INGAME"])", 1},
             {"paused by the back key", {"back", "wait 0.5"}, R"(["INGAME","PAUSE_MENU"])", 1},
             {"resumed by the back key", {"back", "wait 0.5"}, R"(["INGAME"])", 1},
             // The command line's level is for the first build; a replay plays the player's own.
             // A new level opens on the booster screen; playing from it starts the level.
             {"replayed",
              {"tap BtnPause", "wait 0.5", "tap BtnPauseReplay", "wait 3"},
              R"(["INGAME","BOOSTER"])",
              0},
             {"played from the boosters", {"tap BtnBoosterPlay", "wait 0.2"}, R"(["INGAME"])", 0},
         }},
        {"a win, the end screen, the next level",
         0,
         true,
         {
             {"won", {"wait-shown BtnHome 500"}, R"(["INGAME","END_GAME"])", 0},
             {"next level", {"tap BtnNextLevel", "wait 3"}, R"(["INGAME","BOOSTER"])", 1},
             {"played from the boosters", {"tap BtnBoosterPlay", "wait 0.2"}, R"(["INGAME"])", 1},
         }},
    };
    for (const Tour& tour : tours) {
        SCOPED_TRACE(tour.name);
        const fs::path dir = UniqueTestDir("ks_inlevel_tour");
        fs::remove_all(dir);
        const std::vector<nlohmann::json> dumps = PlayTour(tour, dir);
        ASSERT_EQ(dumps.size(), tour.steps.size());
        // Every way out of the pause resumes the game, and the last scene is a fresh level.
        EXPECT_LT(dumps.back()["gameplay"]["game_seconds"].get<double>(), 3.5);
        fs::remove_all(dir);
    }
}

// A fresh player opens level 0 on the tutorial and goes through it by its cursor alone: the enemy,
// the barrel, the point to move to, and "go". Each cursor comes back only once the step before has
// had its time (game time, so the run is the same on every machine).
TEST(InLevelTour, TheTutorialRunsThroughItsFourCursorTaps) {
    const std::string tap = "tap BtnTutorialCursor";
    const std::string shown = "wait-shown BtnTutorialCursor 15";
    const Tour tour{"the tutorial",
                    0,
                    false,
                    {
                        {"the enemy", {"wait 1", shown}, R"(["TUTORIAL"])", 0},
                        {"the barrel", {tap, shown}, R"(["TUTORIAL"])", 0},
                        {"the point to move to", {tap, shown}, R"(["TUTORIAL"])", 0},
                        {"go", {tap, shown}, R"(["TUTORIAL"])", 0},
                        {"played", {tap, "wait 0.5"}, R"(["INGAME"])", 0},
                    }};
    const fs::path dir = UniqueTestDir("ks_tutorial_tour");
    fs::remove_all(dir);
    const std::vector<nlohmann::json> dumps = PlayTour(tour, dir);
    fs::remove_all(dir);
    ASSERT_EQ(dumps.size(), tour.steps.size());
    const float delays[] = {Tutorial_UI::kDelayAfterEnemy, Tutorial_UI::kDelayAfterBox,
                            Tutorial_UI::kDelayAfterMove};
    for (size_t step = 0; step < 3; ++step) {
        SCOPED_TRACE(tour.steps[step + 1].name);
        const double waited =
            dumps[step + 1]["game_seconds"].get<double>() - dumps[step]["game_seconds"].get<double>();
        EXPECT_GE(waited, delays[step]);
    }
}

// The booster screen of a new level: a booster chosen with no stock is paid in coins, removing it
// gives them back, and the one chosen at play stays paid for.
TEST(InLevelTour, TheBoosterScreenPaysRefundsAndPlays) {
    const Tour tour{
        "boosters",
        1,
        false,
        {
            {"the booster screen",
             {"wait 1", "tap BtnPause", "wait 0.5", "tap BtnPauseReplay", "wait 3"},
             R"(["INGAME","BOOSTER"])",
             0},
            {"chosen", {"tap BoosterHP/BtnChoose", "wait 0.2"}, R"(["INGAME","BOOSTER"])", 0},
            {"removed", {"tap BoosterHP/BtnRemove", "wait 0.2"}, R"(["INGAME","BOOSTER"])", 0},
            {"chosen again", {"tap BoosterHP/BtnChoose", "wait 0.2"}, R"(["INGAME","BOOSTER"])", 0},
            {"played", {"tap BtnBoosterPlay", "wait 0.5"}, R"(["INGAME"])", 0},
        }};
    const fs::path dir = UniqueTestDir("ks_booster_tour");
    fs::remove_all(dir);
    const std::vector<nlohmann::json> dumps = PlayTour(tour, dir);
    fs::remove_all(dir);
    ASSERT_EQ(dumps.size(), tour.steps.size());
    const auto coins = [&](size_t step) { return dumps[step]["profile"]["coins"].get<int>(); };
    const auto stock = [&](size_t step) { return dumps[step]["profile"]["boosters"]["hp"].get<int>(); };
    ASSERT_EQ(stock(0), 0);
    const int price = coins(0) - coins(1);
    EXPECT_GT(price, 0);
    EXPECT_EQ(coins(2), coins(0));
    EXPECT_EQ(coins(3), coins(0) - price);
    EXPECT_EQ(coins(4), coins(0) - price);
    for (size_t step = 0; step < dumps.size(); ++step) EXPECT_EQ(stock(step), 0) << step;
}

// A content folder of the shipped content in which every soldier has `hp` hit points, so the
// level's first enemies bring the player down in seconds.
fs::path MakeFragileSoldierContent(const fs::path& dir, int hp) {
    const fs::path shipped = AssetPaths::Root();
    const fs::path assets = dir / "assets";
    fs::create_directories(assets);
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "catalogue")
            fs::create_directory_symlink(fs::absolute(entry.path()), assets / entry.path().filename());
    fs::copy(shipped / "catalogue", assets / "catalogue", fs::copy_options::recursive);
    const fs::path characters = assets / "catalogue" / "characters.json";
    nlohmann::json j = nlohmann::json::parse(std::ifstream(characters));
    for (nlohmann::json& c : j["listDataPlayerShop"]) c["hp"] = hp;
    std::ofstream(characters) << j.dump(1);
    return assets;
}

// A soldier who falls fast while the bot fights: revived once for gems, down again, the loss screen
// credits what was picked up, and x3 by a video pays twice that on top.
TEST(InLevelTour, AFragileSoldierIsRevivedByGemsThenLosesAndTriplesTheMoney) {
    const fs::path dir = UniqueTestDir("ks_fall_tour");
    fs::remove_all(dir);
    Tour tour{"revive, fall again, the loss, x3",
              1,
              true,
              {
                  {"down", {"wait-shown BtnReviveGem 120"}, R"(["INGAME","REVIVE"])", 1},
                  {"revived by gems", {"tap BtnReviveGem", "wait 1"}, R"(["INGAME"])", 1},
                  {"down again: the loss", {"wait-shown BtnHome 120"}, R"(["INGAME","END_GAME"])", 1},
                  {"x3", {"tap BtnWatchVideoX3", "wait 8"}, R"(["INGAME","END_GAME"])", 1},
              }};
    tour.assetsDir = MakeFragileSoldierContent(dir, 5).string();
    const std::vector<nlohmann::json> dumps = PlayTour(tour, dir);
    ASSERT_EQ(dumps.size(), tour.steps.size());
    const auto profile = [&](size_t step, const char* what) {
        return dumps[step]["profile"][what].get<int>();
    };
    EXPECT_EQ(profile(1, "gems"), profile(0, "gems") - 20);
    EXPECT_EQ(profile(1, "coins"), profile(0, "coins"));
    EXPECT_EQ(dumps[1]["gameplay"]["result"], "none");
    EXPECT_EQ(dumps[2]["gameplay"]["result"], "lose");
    // The loss credits the money picked up once; x3 adds two more of it.
    const int money = profile(2, "coins") - profile(1, "coins");
    EXPECT_GT(money, 0) << "the bot picked nothing up before the fall";
    EXPECT_EQ(profile(3, "coins"), profile(2, "coins") + 2 * money);
    EXPECT_EQ(profile(3, "gems"), profile(1, "gems"));
    fs::remove_all(dir);
}

// A screen opened by a tap is shown in the frame after the tap: the pause screen's line in the log
// names a frame after the one before the tap and no later than the one the tap ended on.
TEST(InLevelTour, ATapsScreenIsShownInTheFrameAfterTheTap) {
    const Tour tour{"pause by a tap",
                    1,
                    false,
                    {
                        {"playing", {"wait 1"}, R"(["INGAME"])", 1},
                        {"paused", {"tap BtnPause"}, R"(["INGAME","PAUSE_MENU"])", 1},
                    }};
    const fs::path dir = UniqueTestDir("ks_frame_tour");
    fs::remove_all(dir);
    const std::vector<nlohmann::json> dumps = PlayTour(tour, dir);
    ASSERT_EQ(dumps.size(), tour.steps.size());
    std::ifstream log(dir / "data" / "korvane.log");
    ASSERT_TRUE(log.good());
    const std::string marker = "layer: show PAUSE_MENU at frame ";
    long shownAt = -1;
    for (std::string line; std::getline(log, line);) {
        const size_t at = line.find(marker);
        if (at != std::string::npos) shownAt = std::stol(line.substr(at + marker.size()));
    }
    fs::remove_all(dir);
    const long before = dumps[0]["frame"].get<long>();
    const long after = dumps[1]["frame"].get<long>();
    ASSERT_GE(shownAt, 0) << "no line for the pause screen";
    EXPECT_GT(shownAt, before);
    EXPECT_LE(shownAt, after);
}

}  // namespace
}  // namespace ks
