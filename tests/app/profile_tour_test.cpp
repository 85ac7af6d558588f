#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "TestDir.h"
#include "app/App.h"
#include "platform/core/Log.h"
#include "platform/core/WallClock.h"

namespace ks {
namespace {

namespace fs = std::filesystem;

// One headless run of the game on `dataDir` driven by `script`, in a child process (the wall clock
// a script moves is the process's); gives the exit code.
int RunScript(const fs::path& dataDir, const fs::path& scriptFile, const std::string& script) {
    std::ofstream(scriptFile) << script;
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        Log::SetQuiet(true);
        AppOptions o;
        o.headless = true;
        o.scene = "GamePlay";
        o.dataDir = dataDir.string();
        o.scriptPath = scriptFile.string();
        _exit(App(o).Run());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

nlohmann::json Profile(const fs::path& dump) {
    return nlohmann::json::parse(std::ifstream(dump)).at("profile");
}

// Two runs on one data folder: a fresh profile, then, a day of clock later, the day's renewal.
TEST(ProfileTour, ADayOfClockLaterTheNextStartRenewsTheDay) {
    const fs::path dir = UniqueTestDir("ks_profile_tour");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path data = dir / "data";
    ASSERT_EQ(RunScript(data, dir / "first.txt",
                        "dump " + (dir / "first.json").string() + "\nclock-forward 86400\nquit\n"),
              0);
    const nlohmann::json first = Profile(dir / "first.json");
    EXPECT_EQ(first.at("coins"), 1000);
    EXPECT_EQ(first.at("gems"), 100);
    EXPECT_EQ(first.at("character"), 1);
    EXPECT_EQ(first.at("equipment").at(0), 100);
    EXPECT_EQ(first.at("free_spins"), 0);
    EXPECT_EQ(first.at("day_play"), 0);
    ASSERT_EQ(RunScript(data, dir / "second.txt", "dump " + (dir / "second.json").string() + "\nquit\n"), 0);
    const nlohmann::json second = Profile(dir / "second.json");
    EXPECT_EQ(second.at("day_play"), 2);
    EXPECT_EQ(second.at("free_spins"), 5);
    EXPECT_EQ(second.at("coins"), 1000);
    fs::remove_all(dir);
}

// The clock a script moved is the run's: a second App in the same process reads the system clock.
TEST(ProfileTour, TheMovedClockEndsWithTheApp) {
    const fs::path dir = UniqueTestDir("ks_profile_tour_clock");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path scriptFile = dir / "forward.txt";
    std::ofstream(scriptFile) << "clock-forward 86400\nquit\n";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log::SetQuiet(true);
        AppOptions o;
        o.headless = true;
        o.scene = "GamePlay";
        o.dataDir = (dir / "data").string();
        o.scriptPath = scriptFile.string();
        if (App(o).Run() != 0) _exit(1);
        using namespace std::chrono;
        const int64_t system = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        // A day ahead still would be 86400000 ms off; an hour leaves room for a slow machine.
        _exit(WallClock::NowUnixMillis() - system < 3600000 ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the run failed; 3: the clock stayed a day ahead";
    fs::remove_all(dir);
}

TEST(ProfileTour, ClockForwardTakesOnlyANumberOfSeconds) {
    const fs::path dir = UniqueTestDir("ks_profile_tour_bad");
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const char* bad : {"clock-forward -5\n", "clock-forward soon\n", "clock-forward\n"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(RunScript(dir / "data", dir / "bad.txt", bad), 2);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace ks
