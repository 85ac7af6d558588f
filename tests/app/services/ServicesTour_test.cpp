#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "TestDir.h"
#include "app/App.h"
#include "platform/core/Log.h"

namespace ks {
namespace {

// One headless run of the ServicesDemo scene with a script, in a child process (a fresh process's
// statics, as the game has them); gives the exit code.
int RunDemo(const std::string& dataDir, const std::string& script, const std::string& ads,
            const std::string& store) {
    const std::string scriptPath = dataDir + ".script";
    std::ofstream(scriptPath) << script;
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        Log::SetQuiet(true);
        AppOptions o;
        o.headless = true;
        o.scene = "ServicesDemo";
        o.dataDir = dataDir;
        o.scriptPath = scriptPath;
        o.adsMode = ads;
        o.storeMode = store;
        _exit(App(o).Run());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

nlohmann::json ReadDump(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

struct Tour {
    const char* label;
    const char* ads;
    const char* store;
    const char* steps;  // script lines before the dump
    int coins;
    int gems;
};

class ServicesTour : public ::testing::TestWithParam<Tour> {
protected:
    ServicesTour() : dir(UniqueTestDir("ks_services_tour")) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~ServicesTour() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

// Each mode of the stand-ins through the demo's buttons: only a watched video pays its 50 coins,
// and only an approved purchase adds its gems; nothing is left waiting at the end.
TEST_P(ServicesTour, TheProfileShowsExactlyWhatWasEarnedOrBought) {
    const Tour& t = GetParam();
    const std::string dump = (dir / "dump.json").string();
    const std::string script = std::string("wait 0.5\n") + t.steps + "\ndump " + dump + "\nquit\n";
    ASSERT_EQ(RunDemo((dir / "data").string(), script, t.ads, t.store), 0);
    const nlohmann::json state = ReadDump(dump);
    ASSERT_TRUE(state.contains("profile")) << state.dump();
    EXPECT_EQ(state["profile"]["coins"], t.coins);
    EXPECT_EQ(state["profile"]["gems"], t.gems);
    EXPECT_EQ(state["services"]["reward_pending"], false);
    EXPECT_EQ(state["services"]["purchases_pending"], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ServicesTour,
    ::testing::Values(
        Tour{"watch", "watch", "approve", "tap BtnDemoVideo\nwait 6", 1050, 100},
        Tour{"skip", "skip", "approve", "tap BtnDemoVideo\nwait 7", 1000, 100},
        Tour{"fail", "fail", "approve", "tap BtnDemoVideo\nwait 6", 1000, 100},
        Tour{"slow", "slow", "approve", "wait 3.2\ntap BtnDemoVideo\nwait 8", 1050, 100},
        Tour{"ask_watched", "ask", "approve",
             "tap BtnDemoVideo\nwait-shown AdOverlay\nwait 5.2\ntap BtnAdClose\nwait 1", 1050, 100},
        Tour{"ask_closed_early", "ask", "approve",
             "tap BtnDemoVideo\nwait-shown AdOverlay\nwait 2\ntap BtnAdClose\nwait 6", 1000, 100},
        Tour{"interstitial", "ask", "approve",
             "tap BtnDemoInter\nwait-shown InterstitialOverlay\nwait-shown BtnInterClose 2\ntap "
             "BtnInterClose\nwait 1",
             1000, 100},
        Tour{"approve", "watch", "approve", "tap BtnDemoBuyGems\nwait 0.5", 1000, 200},
        Tour{"decline", "watch", "decline", "tap BtnDemoBuyGems\nwait 0.5", 1000, 100},
        Tour{"ask_buy", "watch", "ask",
             "tap BtnDemoBuyGems\nwait-shown StoreDialog\ntap BtnStoreBuy\nwait 0.5", 1000, 200},
        Tour{"ask_cancel", "watch", "ask",
             "tap BtnDemoBuyGems\nwait-shown StoreDialog\ntap BtnStoreCancel\nwait 0.5", 1000, 100},
        Tour{"refund", "watch", "refund", "tap BtnDemoBuyGems\nwait 5", 1000, 100},
        // The gem button's place on the screen buys when nothing covers it, and not below a video.
        Tour{"screen_tap_buys", "ask", "approve", "tap-screen 540 1036\nwait 0.5", 1000, 200},
        Tour{"video_blocks_taps", "ask", "approve",
             "tap BtnDemoVideo\nwait-shown AdOverlay\ntap-screen 540 1036\nwait 0.5\ntap BtnAdClose\nwait 6",
             1000, 100},
        Tour{"starter", "watch", "approve", "tap BtnDemoBuyStarter\nwait 0.5", 11000, 400}),
    [](const auto& info) { return std::string(info.param.label); });

// A slow purchase when the game quits before it is delivered: granted once, at the next start.
TEST_F(ServicesTour, ASlowPurchaseAcrossARestartIsGrantedOnceAtTheNextStart) {
    const std::string data = (dir / "data").string();
    const std::string first = (dir / "first.json").string(), second = (dir / "second.json").string(),
                      third = (dir / "third.json").string();
    ASSERT_EQ(
        RunDemo(data, "wait 0.5\ntap BtnDemoBuyGems\nwait 1\ndump " + first + "\nquit\n", "watch", "slow"),
        0);
    ASSERT_EQ(RunDemo(data, "wait 1\ndump " + second + "\nquit\n", "watch", "slow"), 0);
    ASSERT_EQ(RunDemo(data, "wait 4\ndump " + third + "\nquit\n", "watch", "slow"), 0);
    EXPECT_EQ(ReadDump(first)["profile"]["gems"], 100);
    EXPECT_EQ(ReadDump(first)["services"]["purchases_pending"], 1);
    EXPECT_EQ(ReadDump(second)["profile"]["gems"], 200);
    EXPECT_EQ(ReadDump(second)["services"]["purchases_pending"], 0);
    EXPECT_EQ(ReadDump(third)["profile"]["gems"], 200);
}

}  // namespace
}  // namespace ks
