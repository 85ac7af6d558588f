#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "KillHarness.h"
#include "ProfileFixture.h"
#include "TestDir.h"

namespace fs = std::filesystem;

namespace {

constexpr int kItems[] = {101, 102, 500, 601, 702, 803, 900};
constexpr int kItemCount = static_cast<int>(sizeof kItems / sizeof kItems[0]);

// Round r spends 1 gem, grants 1 military key and (re)buys item r % 7 at level r % 41: a purchase
// made of four separate writes. Runs until killed.
[[noreturn]] void BuyForever(const std::string& folder, int report) {
    ks::Log::SetQuiet(true);
    ks::Settings::OpenResult opened = ks::Settings::Open(folder);
    if (!opened.store || opened.recovered) _exit(2);
    ks::Settings::SetInstance(opened.store.get());
    DataManager manager;
    manager.dataShop = ks::test::RealCatalogue();
    UserProfileController profile;
    profile.Init(&manager);
    for (int round = profile.dataPlayer.keyCrateMilitary;; ++round) {
        UserProfileController::Transaction purchase(profile);
        profile.UpdateBaseItem(USER_DATA_SIMPLE::DIAMOND, -1);
        profile.AddNewItem(kItems[round % kItemCount], round % 41, 0);
        profile.UpdateBaseItem(USER_DATA_SIMPLE::KEY_CRATE_MILITARY, 1);
        if (!purchase.Commit()) _exit(3);
        ks::test::Report(report, round + 1);
    }
}

// Every purchase is on disk whole or not at all: the gems spent equal the keys granted, and the
// item of the last purchase carries its level.
void ExpectWholePurchases(const std::string& folder, int reported) {
    ks::Settings::OpenResult opened = ks::Settings::Open(folder);
    ASSERT_TRUE(opened.store) << opened.message;
    const ks::Settings& s = *opened.store;
    const int gems = s.GetInt(PlayerPrefManager::KeyDataUserSimple(USER_DATA_SIMPLE::DIAMOND), 100);
    const int bought = s.GetInt(PlayerPrefManager::KeyDataUserSimple(USER_DATA_SIMPLE::KEY_CRATE_MILITARY));
    EXPECT_EQ(100 - gems, bought);
    EXPECT_GE(bought, reported) << "a purchase that was reported saved is on disk";
    if (bought == 0) return;
    const int last = bought - 1;
    const int id = kItems[last % kItemCount];
    EXPECT_EQ(s.GetInt(PlayerPrefManager::KeyQuantityItem(id)), 1);
    EXPECT_EQ(s.GetInt(PlayerPrefManager::KeyLevelItem(id, 0)), last % 41);
}

TEST(SpendAndGrantCrash, KilledPurchasesLandWholeOrNotAtAll) {
    const fs::path dir = UniqueTestDir("ks_purchase_kill");
    fs::remove_all(dir);
    fs::create_directories(dir);
    ks::Log::SetQuiet(true);
    int lastReported = 0;
    ks::test::RunKillLoop(
        ks::test::KillPlan{25, 40000, 20261224}, [&](int report) { BuyForever(dir.string(), report); },
        [&](int reported) {
            lastReported = std::max(lastReported, reported);
            ExpectWholePurchases(dir.string(), reported);
        });
    ks::Log::SetQuiet(false);
    fs::remove_all(dir);
    if (HasFatalFailure()) return;
    // A writer that never finished a purchase would prove nothing.
    EXPECT_GT(lastReported, 0);
}

}  // namespace
