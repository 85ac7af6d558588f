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

// One step of the tour: script lines, then the state the dump after them must show.
struct TourStep {
    const char* name;
    std::vector<std::string> lines;
    const char* layers;  // the three stacks
    bool musicMuted;
    bool sfxMuted;
};

// Runs the LayersDemo headless with `script` in a child process (the game's statics stay its own);
// gives the exit code.
int RunDemo(const fs::path& dir, const fs::path& script) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        Log::SetQuiet(true);
        AppOptions o;
        o.headless = true;
        o.scene = "LayersDemo";
        o.scriptPath = script.string();
        o.dataDir = (dir / "data").string();
        o.frames = 2000;
        _exit(App(o).Run());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// A player's tour of the demo: each popup kind opened and closed (by its buttons and the back key),
// two popups stacked and accepted one after the other, a Middle layer that the back key leaves
// alone, and both mutes.
TEST(LayersDemoTour, EveryPopupKindOpensAndClosesAndTheMutesToggle) {
    const char* empty = R"({"Bottom":[],"Middle":[],"Top":[]})";
    const char* one = R"({"Bottom":["POPUP"],"Middle":[],"Top":[]})";
    const TourStep steps[] = {
        {"warning", {"tap BtnWarning", "wait 0.4"}, one, false, false},
        {"warning closed", {"tap BtnPopUpClose", "wait 0.4"}, empty, false, false},
        {"option", {"tap BtnOption", "wait 0.4"}, one, false, false},
        {"option accepted", {"tap BtnPopUpAccept", "wait 0.4"}, empty, false, false},
        {"crate", {"tap BtnCrate", "wait 0.4"}, one, false, false},
        {"crate backed out", {"back", "wait 0.4"}, empty, false, false},
        {"stacked",
         {"tap BtnStacked", "wait 0.4"},
         R"({"Bottom":["POPUP","POPUP"],"Middle":[],"Top":[]})",
         false,
         false},
        {"upper accepted", {"tap POPUP_2/Content/Panel/BtnPopUpAccept", "wait 0.4"}, one, false, false},
        {"lower accepted", {"tap BtnPopUpAccept", "wait 0.4"}, empty, false, false},
        {"middle",
         {"tap BtnMiddle", "wait 0.1", "back", "wait 0.1"},
         R"({"Bottom":[],"Middle":["INGAME"],"Top":[]})",
         false,
         false},
        {"music muted", {"tap BtnMuteMusic"}, R"({"Bottom":[],"Middle":["INGAME"],"Top":[]})", true, false},
        {"both muted", {"tap BtnMuteSfx"}, R"({"Bottom":[],"Middle":["INGAME"],"Top":[]})", true, true},
        {"music back on", {"tap BtnMuteMusic"}, R"({"Bottom":[],"Middle":["INGAME"],"Top":[]})", false, true},
    };
    const fs::path dir = UniqueTestDir("ks_layers_tour");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path script = dir / "tour.txt";
    {
        std::ofstream out(script);
        out << "wait-frames 2\n";
        int n = 0;
        for (const TourStep& s : steps) {
            for (const std::string& line : s.lines) out << line << "\n";
            out << "dump " << (dir / ("step" + std::to_string(n++) + ".json")).string() << "\n";
        }
    }
    ASSERT_EQ(RunDemo(dir, script), 0);
    int n = 0;
    for (const TourStep& s : steps) {
        SCOPED_TRACE(s.name);
        std::ifstream in(dir / ("step" + std::to_string(n++) + ".json"));
        ASSERT_TRUE(in.good());
        const nlohmann::json state = nlohmann::json::parse(in);
        EXPECT_EQ(state["layers"].dump(), s.layers);
        EXPECT_EQ(state["audio"]["music_muted"], s.musicMuted);
        EXPECT_EQ(state["audio"]["sfx_muted"], s.sfxMuted);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace ks
