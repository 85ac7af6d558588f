/*
 * Kills a process again and again while it opens chests, and checks after each kill that the store
 * on disk holds only whole openings. The parent first fills a store with known amounts of chests
 * and gems, then each child opens that same folder and carries on from what the last one left.
 * Because every opening pays the same coins, the number of openings can be worked out from the
 * payments and compared with the coins gained.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "KillHarness.h"
#include "TestDir.h"
#include "data/catalogue/CatalogueLoader.h"
#include "data/catalogue/DataShopController.h"
#include "data/profile/DataManager.h"
#include "data/profile/PlayerPrefManager.h"
#include "data/profile/UserProfileController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/Settings.h"
#include "ui/rewards/ChestOpening.h"

namespace fs = std::filesystem;

namespace {

constexpr int kChests = 1000000;
constexpr int kGems = 3000000;
constexpr int kCoinsPerChest = 7;

// A single entry makes the random draw irrelevant: each opening gives 7 coins, which the check
// after a kill relies on.
const std::vector<SpinWheelReward> kTable = {{{USER_DATA_SIMPLE::COIN, kCoinsPerChest}, 1}};

std::shared_ptr<const DataShopController> Catalogue() {
    auto shop = std::make_shared<DataShopController>();
    ContentReport report;
    CatalogueLoader::Load(std::string(KS_SOURCE_DIR) + "/assets/catalogue", *shop, report);
    return shop;
}

int Stored(const ks::Settings& s, USER_DATA_SIMPLE kind) {
    return s.GetInt(PlayerPrefManager::KeyDataUserSimple(kind));
}

// Opens chests until killed, by a held chest and by 30 gems in turn; reports each opening.
[[noreturn]] void OpenForever(const std::string& folder, int report) {
    ks::Log::SetQuiet(true);
    ks::Settings::OpenResult opened = ks::Settings::Open(folder);
    // The child gives up if the store does not open or opens only as recovered, instead of
    // carrying on from it.
    if (!opened.store || opened.recovered) _exit(2);
    ks::Settings::SetInstance(opened.store.get());
    DataManager manager;
    manager.dataShop = Catalogue();
    UserProfileController profile;
    profile.Init(&manager);
    ks::Random random(11);
    for (int round = 1;; ++round) {
        // Odd rounds use a held chest and even rounds gems, so both ways of paying are under way
        // at some kills.
        const ChestPayment payment = round % 2 ? ChestPayment::HeldChest : ChestPayment::Gems;
        if (!ChestOpening::PayAndGrant(payment, profile, kTable, random, ProfileClock::Now())) _exit(3);
        // Reported only after the opening has returned, so the count never runs ahead of what was
        // completed.
        ks::test::Report(report, round);
    }
}

// Whatever the moment of the kill, the store holds whole openings: every chest or 30 gems taken
// came with its 7 coins, and no reward came without its payment.
TEST(ChestOpeningCrash, AKilledOpeningKeepsPaymentAndRewardTogether) {
    const fs::path dir = UniqueTestDir("ks_chest_kill");
    fs::remove_all(dir);
    fs::create_directories(dir);
    ks::Log::SetQuiet(true);
    int startCoins = 0;
    {
        ks::Settings::OpenResult opened = ks::Settings::Open(dir.string());
        ASSERT_TRUE(opened.store);
        ks::Settings::SetInstance(opened.store.get());
        DataManager manager;
        manager.dataShop = Catalogue();
        UserProfileController profile;
        profile.Init(&manager);
        // This adds to the balance, while the check counts down from kChests, so it relies on a
        // new profile holding no chests. The gems are instead brought to an exact total.
        profile.UpdateBaseItem(USER_DATA_SIMPLE::AMOUNT_CRATE_NEW, kChests);
        profile.UpdateBaseItem(USER_DATA_SIMPLE::DIAMOND,
                               kGems - profile.GetBaseItem(USER_DATA_SIMPLE::DIAMOND));
        startCoins = profile.GetBaseItem(USER_DATA_SIMPLE::COIN);
        // The instance is cleared while the store still exists; the store is closed at the end of
        // this block, before a child opens the folder.
        ks::Settings::SetInstance(nullptr);
    }
    int lastReported = 0;
    ks::test::RunKillLoop(
        ks::test::KillPlan{25, 40000, 20261224}, [&](int report) { OpenForever(dir.string(), report); },
        [&](int reported) {
            lastReported = std::max(lastReported, reported);
            ks::Settings::OpenResult opened = ks::Settings::Open(dir.string());
            ASSERT_TRUE(opened.store) << opened.message;
            const ks::Settings& s = *opened.store;
            const int byChest = kChests - Stored(s, USER_DATA_SIMPLE::AMOUNT_CRATE_NEW);
            const int gemsSpent = kGems - Stored(s, USER_DATA_SIMPLE::DIAMOND);
            // A remainder would mean that only part of a price was taken.
            EXPECT_EQ(gemsSpent % ChestOpening::kGemPrice, 0);
            // With 4 chests gone and 90 gems spent, this gives 4 + 3 = 7 openings, which must have
            // brought 49 coins.
            const int openings = byChest + gemsSpent / ChestOpening::kGemPrice;
            EXPECT_EQ(Stored(s, USER_DATA_SIMPLE::COIN) - startCoins, openings * kCoinsPerChest);
            // The openings add up over all children so far, while each report counts one child's
            // own, so the total may be larger but not smaller.
            EXPECT_GE(openings, reported) << "an opening reported done is on disk";
        });
    ks::Log::SetQuiet(false);
    fs::remove_all(dir);
    // A failed ASSERT inside the lambda leaves only the lambda, so the test has to stop here by
    // itself.
    if (HasFatalFailure()) return;
    // If no child ever got an opening done, the checks above would pass without having tested
    // anything.
    EXPECT_GT(lastReported, 0);
}

}  // namespace
