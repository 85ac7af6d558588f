#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "KillHarness.h"
#include "TestDir.h"
#include "data/profile/PlayerPrefManager.h"
#include "data/profile/UserProfileController.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"

namespace fs = std::filesystem;

namespace {

// Starts the game on a fresh install again and again: wipes the store, runs the profile's start (the
// first-play set-up) and reports each start once it returned. Never returns.
[[noreturn]] void StartFreshInstalls(const std::string& folder, int report) {
    ks::Log::SetQuiet(true);
    ks::Settings::OpenResult opened = ks::Settings::Open(folder);
    if (!opened.store || opened.recovered) _exit(2);
    ks::Settings::SetInstance(opened.store.get());
    for (int start = 1;; ++start) {
        opened.store->DeleteAll();
        UserProfileController profile;
        profile.Init(nullptr);
        if (!opened.store->GetLastError().empty()) _exit(3);
        ks::test::Report(report, start);
    }
}

// The starting profile is on disk whole or not at all: a killed set-up never leaves a flag that says
// "done" over a profile without its character or gun.
void ExpectWholeSetUpOrNone(const std::string& folder) {
    ks::Settings::OpenResult opened = ks::Settings::Open(folder);
    ASSERT_TRUE(opened.store) << opened.message;
    ASSERT_FALSE(opened.recovered) << opened.message;
    const ks::Settings& s = *opened.store;
    if (!s.HasKeyWithPrefix("")) return;
    EXPECT_EQ(s.GetInt(std::string(PlayerPrefManager::keyFirstTimePlay)), 1);
    EXPECT_EQ(s.GetInt(PlayerPrefManager::KeyQuantityCharacter(1)), 1);
    EXPECT_EQ(s.GetInt(PlayerPrefManager::KeyQuantityItem(100)), 1);
    EXPECT_EQ(s.GetInt(PlayerPrefManager::KeyItemEquippingID(0)), 100);
    EXPECT_EQ(s.GetInt(PlayerPrefManager::KeyDataUserSimple(USER_DATA_SIMPLE::CURRENT_CHARACTER_ID)), 1);
    EXPECT_EQ(s.GetInt(PlayerPrefManager::KeyDataUserSimple(USER_DATA_SIMPLE::COIN)), 1000);
    EXPECT_EQ(s.GetInt(PlayerPrefManager::KeyDataUserSimple(USER_DATA_SIMPLE::DIAMOND)), 100);
    EXPECT_EQ(s.GetInt(PlayerPrefManager::KeyFirstTimeUpdate("1.1"), -1), 0);
}

TEST(FirstPlayCrash, KilledSetUpLeavesTheWholeStartingProfileOrNone) {
    const fs::path dir = UniqueTestDir("ks_firstplay_kill");
    fs::remove_all(dir);
    fs::create_directories(dir);
    ks::Log::SetQuiet(true);
    int lastReported = 0;
    ks::test::RunKillLoop(
        ks::test::KillPlan{30, 40000, 20261224},
        [&](int report) { StartFreshInstalls(dir.string(), report); },
        [&](int reported) {
            lastReported = std::max(lastReported, reported);
            ExpectWholeSetUpOrNone(dir.string());
        });
    ks::Log::SetQuiet(false);
    fs::remove_all(dir);
    if (HasFatalFailure()) return;
    // Guards against a writer that never finished a set-up: then the test would prove nothing.
    EXPECT_GT(lastReported, 0);
}

}  // namespace
