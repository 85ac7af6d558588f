#include <gtest/gtest.h>

#include <filesystem>

#include "TestDir.h"
#include "app/App.h"
#include "data/profile/DataManager.h"
#include "level/GameManager.h"
#include "platform/core/Log.h"

namespace ks {
namespace {

// A run that ends leaves no static pointer into its scene behind: the next run in the same process
// (tests, replays of several records) would otherwise read freed memory.
TEST(AppLifetime, AnEndedGamePlayRunLeavesNoSingletonBehind) {
    Log::SetQuiet(true);
    const std::filesystem::path dir = UniqueTestDir("ks_app_lifetime");
    std::filesystem::remove_all(dir);
    AppOptions o;
    o.headless = true;
    o.frames = 3;
    o.scene = "GamePlay";
    o.dataDir = dir.string();
    {
        App app(o);
        ASSERT_EQ(app.Run(), 0);
        ASSERT_NE(GameManager::Instance, nullptr);
        ASSERT_NE(DataManager::instance, nullptr);
    }
    EXPECT_EQ(GameManager::Instance, nullptr);
    EXPECT_EQ(DataManager::instance, nullptr);
    {
        App again(o);
        EXPECT_EQ(again.Run(), 0);
    }
    std::filesystem::remove_all(dir);
    Log::SetQuiet(false);
}

// The app installs the remote-configuration stand-in itself: the data manager of a run checks and
// fetches through it without any game code choosing one.
TEST(AppLifetime, TheRunsDataManagerFetchesThroughTheInstalledRemoteService) {
    Log::SetQuiet(true);
    const std::filesystem::path dir = UniqueTestDir("ks_app_remote");
    std::filesystem::remove_all(dir);
    AppOptions o;
    o.headless = true;
    o.frames = 10;
    o.scene = "GamePlay";
    o.dataDir = dir.string();
    {
        App app(o);
        ASSERT_EQ(app.Run(), 0);
        ASSERT_NE(DataManager::instance, nullptr);
        EXPECT_EQ(DataManager::instance->dependencyStatus, 0);
        EXPECT_TRUE(DataManager::instance->isRemoteServiceInitialized);
    }
    std::filesystem::remove_all(dir);
    Log::SetQuiet(false);
}

}  // namespace
}  // namespace ks
