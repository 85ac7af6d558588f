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

namespace ks {
namespace {

namespace fs = std::filesystem;

// One headless run of the game from its first scene on `dataDir`, driven by `script`, in a child
// process; gives the exit code and leaves its report in `report`.
int RunGame(const fs::path& dataDir, const fs::path& scriptFile, const std::string& script,
            const fs::path& report, bool autoplay = false) {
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
        // The bot plays a level once one runs; the run still opens on the first scene.
        o.autoplay = autoplay;
        if (autoplay) o.scene = "Start";
        _exit(App(o).Run());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

nlohmann::json Read(const fs::path& file) {
    return nlohmann::json::parse(std::ifstream(file));
}

// The stored profile of a dump, without the play time (it grows with every run).
nlohmann::json StoredProfile(const fs::path& dump) {
    nlohmann::json profile = Read(dump).at("profile");
    profile.erase("play_time_this_run");
    profile.erase("play_time_today");
    return profile;
}

// Writes into the data folder's store as another program would between two runs.
void Seed(const fs::path& dataDir, USER_DATA_SIMPLE kind, int value) {
    auto opened = Settings::Open(dataDir.string());
    ASSERT_TRUE(opened.store);
    opened.store->SetInt(PlayerPrefManager::KeyDataUserSimple(kind), value);
}

// A fresh player starts in the tutorial level and comes home to the lobby; the next start opens
// on the lobby (with coins seeded): every tab is visited, a character is bought and then selected,
// and a restart opens on the lobby with the same profile.
TEST(LobbyTour, FromTheStartToTheLobbyAndBackAfterARestart) {
    const fs::path dir = UniqueTestDir("ks_lobby_tour");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path data = dir / "data";

    // A new player: the tutorial in the first level (the bot skips it by its button), the level won
    // by the bot, the end screen, home to the lobby.
    const std::string first =
        "wait-shown BtnTutorialSkip 10\n"
        "wait-shown BtnHome 300\nwait 1\ntap BtnHome\nwait-shown TabButton_0\nwait 1\n"
        "dump " +
        (dir / "first.json").string() + "\nquit\n";
    ASSERT_EQ(RunGame(data, dir / "first.txt", first, dir / "first-report.json", true), 0);
    EXPECT_EQ(Read(dir / "first-report.json").at("scene"), "Lobby");
    EXPECT_EQ(Read(dir / "first.json").at("profile").at("last_level"), 1);

    Seed(data, USER_DATA_SIMPLE::COIN, 6000);
    const std::string tour =
        "wait-shown TabButton_0\nwait 1\n"
        "tap TabButton_0\nwait 0.5\ntap TabButton_1\nwait 0.5\ntap TabButton_3\nwait 0.5\n"
        "tap TabButton_4\nwait 0.5\ntap TabButton_1\nwait 0.5\n"
        "tap BtnChangeSoldier\nwait-shown CharacterAvatar_1\n"
        "tap CharacterAvatar_1\nwait 0.2\ntap BtnBuyCharacter\nwait 1\n"
        "tap BtnPopUpClose\nwait 1\ntap BtnBuyCharacter\nwait 0.5\n"
        "tap BtnBackCharacter\nwait 1\ntap TabButton_2\nwait 1\n"
        "dump " +
        (dir / "lobby.json").string() + "\nquit\n";
    ASSERT_EQ(RunGame(data, dir / "tour.txt", tour, dir / "tour.json"), 0);
    EXPECT_EQ(Read(dir / "tour.json").at("scene"), "Lobby");
    const nlohmann::json profile = StoredProfile(dir / "lobby.json");
    EXPECT_EQ(profile.at("coins"), 1000);
    EXPECT_EQ(profile.at("character"), 2);

    ASSERT_EQ(RunGame(data, dir / "again.txt", "wait 2\ndump " + (dir / "again.json").string() + "\nquit\n",
                      dir / "again-report.json"),
              0);
    EXPECT_EQ(Read(dir / "again-report.json").at("scene"), "Lobby");
    EXPECT_EQ(StoredProfile(dir / "again.json"), profile);
    fs::remove_all(dir);
}

// A returning player's loop: the map's first level, the booster screen, the level (won by the bot),
// the end screen, home; back on the map the next level is open and chosen.
TEST(LobbyTour, AWinFromTheMapOpensTheNextLevel) {
    const fs::path dir = UniqueTestDir("ks_lobby_loop");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path data = dir / "data";
    ASSERT_EQ(RunGame(data, dir / "fresh.txt", "quit\n", dir / "fresh.json"), 0);
    Seed(data, USER_DATA_SIMPLE::IS_WATCHED_TUTORIAL, 1);
    const std::string loop =
        "wait-shown LevelButton_0\nwait 1\ntap LevelButton_0\n"
        "wait-shown BtnBoosterPlay\nwait 0.6\ntap BtnBoosterPlay\n"
        "wait-shown BtnHome 300\nwait 1\ntap BtnHome\n"
        "wait-shown LevelButton_1\nwait 1\n"
        "dump " +
        (dir / "after.json").string() + "\nquit\n";
    ASSERT_EQ(RunGame(data, dir / "loop.txt", loop, dir / "loop.json", true), 0);
    const nlohmann::json after = Read(dir / "after.json");
    EXPECT_EQ(after.at("profile").at("last_level"), 1);
    EXPECT_EQ(after.at("profile").at("current_level"), 1);
    EXPECT_EQ(after.at("profile").at("levels").at(0).at("won"), true);
    EXPECT_EQ(after.at("layers").at("Bottom"), nlohmann::json::array({"CANVAS_LOBBY"}));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace ks
