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
        o.maxSeconds = 600;
        _exit(App(o).Run());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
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
        ASSERT_EQ(RunTour(dir, script, tour), 0);
        int n = 0;
        double lastSeconds = 0;
        for (const TourStep& s : tour.steps) {
            SCOPED_TRACE(s.name);
            std::ifstream in(dir / ("step" + std::to_string(n++) + ".json"));
            ASSERT_TRUE(in.good());
            const nlohmann::json state = nlohmann::json::parse(in);
            EXPECT_EQ(state["layers"]["Bottom"].dump(), s.bottom);
            EXPECT_EQ(state["gameplay"]["level"], s.level);
            lastSeconds = state["gameplay"]["game_seconds"].get<double>();
        }
        // Every way out of the pause resumes the game, and the last scene is a fresh level.
        EXPECT_LT(lastSeconds, 3.5);
        fs::remove_all(dir);
    }
}

}  // namespace
}  // namespace ks
