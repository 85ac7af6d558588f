#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "TestDir.h"
#include "app/App.h"
#include "data/profile/PlayerPrefManager.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"
#include "ui/rewards/SpinWheel.h"

namespace ks {
namespace {

namespace fs = std::filesystem;

// One headless run of the lobby on `dataDir`, driven by `script`, with the bot playing any level
// that starts; the exit code.
int RunLobby(const fs::path& dataDir, const fs::path& scriptFile, const std::string& script,
             const fs::path& report) {
    std::ofstream(scriptFile) << script;
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        Log::SetQuiet(true);
        AppOptions o;
        o.headless = true;
        o.dataDir = dataDir.string();
        o.scriptPath = scriptFile.string();
        o.reportPath = report.string();
        o.scene = "Lobby";
        o.autoplay = true;
        o.adsMode = "watch";
        _exit(App(o).Run());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

nlohmann::json Profile(const fs::path& dump) {
    return nlohmann::json::parse(std::ifstream(dump)).at("profile");
}

int Count(const fs::path& analytics, const std::string& event) {
    std::ifstream in(analytics);
    int n = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find("\"" + event + "\"") != std::string::npos) ++n;
    return n;
}

// The reward screens as a player goes through them, by their element names: the chest popup's free
// opening, open again and by gems; the free opening back an hour later; the online bonus's claim and
// doubled claim; the wheel's free spin and video spin, only the video spin on the same day and the
// free one the next; and after a level, the end screen's chest opening and the lobby opening
// the bonus by itself. The script fails (exit code 2) at the first element that is not there.
TEST(RewardsTour, ChestsWheelAndOnlineBonusThroughTheirButtons) {
    const fs::path dir = UniqueTestDir("ks_rewards_tour");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path data = dir / "data";
    {
        auto opened = Settings::Open(data.string());
        ASSERT_TRUE(opened.store);
        const auto seed = [&](USER_DATA_SIMPLE kind, int value) {
            opened.store->SetInt(PlayerPrefManager::KeyDataUserSimple(kind), value);
        };
        // A free opening waits (its timer ended), one chest is held, three keys make a chest at the
        // next level's end, and the day's video spins are there.
        opened.store->SetInt(std::string(PlayerPrefManager::keyFreeOpenCrateLobby), 1);
        seed(USER_DATA_SIMPLE::AMOUNT_CRATE_NEW, 1);
        seed(USER_DATA_SIMPLE::DIAMOND, 100);
        seed(USER_DATA_SIMPLE::AMOUNT_FREE_SPIN_TODAY, 5);
        seed(USER_DATA_SIMPLE::AMOUNT_KEY_OPEN_NEW_CRATE, 3);
        seed(USER_DATA_SIMPLE::IS_WATCHED_TUTORIAL, 1);
        seed(USER_DATA_SIMPLE::TIME_PLAY_SAVED, 600);
    }
    const std::string d = dir.string() + "/";
    const std::string script =
        // 0. Ten minutes were played today: the lobby opens the online bonus by itself.
        "wait-shown BtnOnlineClose 3\nwait 0.5\ntap BtnOnlineClose\nwait 1\n"
        // 1. The chest popup: the free opening, open again (the held chest), by gems, back.
        "tap BtnOpenCrateNew\nwait-shown ObjFreeOpen 3\ntap BtnOpenByVideo\nwait-shown BtnChestBack 10\n"
        "tap BtnOpenAgain\nwait 0.3\ntap BtnOpenInstant\nwait-shown BtnChestBack 10\n"
        "tap BtnOpenAgainGem\nwait-shown BtnChestBack 10\n"
        "dump " +
        d +
        "chest.json\ntap BtnChestBack\nwait 1\n"
        // 2. An hour later the free opening is back.
        "clock-forward 3600\nwait 2\ntap BtnOpenCrateNew\nwait-shown ObjFreeOpen 3\ntap BtnCrateClose\nwait "
        "1\n"
        // 3. Five more minutes of play: claim (5 minutes), then the doubled claim (15 minutes)
        // after the video.
        "wait 300\ntap BtnTaskOnline\nwait 1.5\ntap BtnClaim\nwait 1\n"
        "dump " +
        d +
        "claim.json\n"
        "tap BtnClaimX2\nwait 8\n"
        "dump " +
        d +
        "double.json\ntap BtnOnlineClose\nwait 1\n"
        // 4. The wheel: the free spin, the video spin, close; the same day only the video spin,
        // the next day the free spin again.
        "tap BtnSpinWheel\nwait-shown BtnSpin 2\ntap BtnSpin\nwait-shown BtnSpinVideo 20\ntap BtnSpinVideo\n"
        "wait 20\ntap BtnSpinClose\nwait 1\n"
        "dump " +
        d +
        "wheel.json\n"
        "tap BtnSpinWheel\nwait-shown BtnSpinVideo 2\ntap BtnSpinClose\nwait 1\n"
        "clock-forward 86400\nwait 2\ntap BtnSpinWheel\nwait-shown BtnSpin 2\ntap BtnSpinClose\nwait 1\n"
        // The new day's bonus starts from nothing (shown once to see it); five minutes of play.
        "tap BtnTaskOnline\nwait-shown BtnOnlineClose 2\ntap BtnOnlineClose\nwait 300\n"
        // 5. A level: its end screen's chest goes into an opening; back home with the new day's
        // first checkpoint reached, the lobby opens the bonus by itself.
        "tap LevelButton_0\nwait-shown BtnBoosterPlay 5\nwait 0.6\ntap BtnBoosterPlay\n"
        "wait-shown BtnPopUpAccept 300\nwait 0.5\ntap BtnPopUpAccept\nwait-shown BtnChestBack 10\n"
        "dump " +
        d +
        "end.json\ntap BtnChestBack\nwait 0.5\ntap BtnHome\n"
        "wait-shown BtnClaim 10\nquit\n";
    ASSERT_EQ(RunLobby(data, dir / "tour.txt", script, dir / "report.json"), 0);

    const nlohmann::json chest = Profile(dir / "chest.json");
    EXPECT_EQ(chest.at("chests").at("new"), 0) << "the held chest was opened once";
    EXPECT_GE(chest.at("gems").get<int>(), 70);

    const nlohmann::json wheel = Profile(dir / "wheel.json");
    EXPECT_EQ(wheel.at("free_spins"), 4) << "the video spin took one";
    EXPECT_EQ(Count(data / "analytics.jsonl", "SPIN_FREE"), 1);
    EXPECT_EQ(Count(data / "analytics.jsonl", "SPIN_ADS"), 1);

    const nlohmann::json claim = Profile(dir / "claim.json");
    const nlohmann::json doubled = Profile(dir / "double.json");
    EXPECT_EQ(doubled.at("coins").get<int>() - claim.at("coins").get<int>(), 800) << "400 coins twice";
    EXPECT_EQ(doubled.at("gems").get<int>() - claim.at("gems").get<int>(), 10) << "5 gems twice";

    const nlohmann::json end = Profile(dir / "end.json");
    EXPECT_EQ(end.at("chests").at("new"), 0) << "the end screen's chest went into the opening";
    EXPECT_EQ(end.at("chests").at("keys_to_new"), 0) << "its three keys made it";
    auto opened = Settings::Open(data.string());
    ASSERT_TRUE(opened.store);
    EXPECT_TRUE(opened.store->HasKey(std::string(SpinWheel::keySpinWheelFreeDay)));
    EXPECT_EQ(opened.store->GetInt(std::string(PlayerPrefManager::keyOnlineTaskSaveIndexReward)), 0)
        << "the new day started the checkpoints again";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace ks
