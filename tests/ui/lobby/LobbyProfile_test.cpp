/*
 * Checks the free crate countdown and the character purchase directly against a profile and its
 * store, without any lobby screen. The countdown is handed the current time as an argument, so
 * hours pass by adding seconds to a fixed instant. The purchase is one call that either buys or
 * selects, depending on whether the character is already owned, and each outcome is compared with
 * the coins, the ownership and the current character.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "data/profile/DateTimeCodec.h"
#include "data/profile/EventManager.h"
#include "data/profile/ProfileFixture.h"
#include "ui/lobby/CharacterPurchase.h"
#include "ui/lobby/FreeCrateCountdown.h"

namespace ks::test {

using namespace std::chrono_literals;

class LobbyProfileTest : public ProfileFixture {
protected:
    const std::string timerKey{PlayerPrefManager::keyCounterForFreeOpenCrateLobby};
    const std::string flagKey{PlayerPrefManager::keyFreeOpenCrateLobby};
    // A fixed instant keeps the expected texts independent of the clock of the machine running the
    // test.
    const FreeCrateCountdown::TimePoint now = DateTimeCodec::FromUtc({2026, 12, 24, 6, 0, 0, 1});
};

TEST_F(LobbyProfileTest, FreeCrateCountdownRunsThenGrantsOnceAndDropsTheTimer) {
    UserProfileController& profile = Start();
    // The store keeps the end time as text, not the time left; the time left is worked out anew
    // from the instant given to Refresh.
    store.SetString(timerKey, DateTimeCodec::ToText(now + 3907s));
    EXPECT_EQ(FreeCrateCountdown::Refresh(now, &profile), "Countdown : 65:07");
    EXPECT_FALSE(store.HasKey(flagKey));

    // At exactly the end time the wait is already over: no text comes back, the flag is set and
    // the timer key is removed.
    EXPECT_EQ(FreeCrateCountdown::Refresh(now + 3907s, &profile), std::nullopt);
    EXPECT_EQ(store.GetInt(flagKey), 1);
    EXPECT_FALSE(store.HasKey(timerKey));

    // The chest screen uses the free opening: the stale end time must not grant another.
    store.SetInt(flagKey, 0);
    EXPECT_EQ(FreeCrateCountdown::Refresh(now + 4000s, &profile), std::nullopt);
    EXPECT_EQ(store.GetInt(flagKey), 0);
}

TEST_F(LobbyProfileTest, FreeCrateCountdownIsSilentWithoutTimerOrWithTheFlag) {
    UserProfileController& profile = Start();
    EXPECT_EQ(FreeCrateCountdown::Refresh(now, &profile), std::nullopt);
    EXPECT_FALSE(store.HasKey(flagKey));
    store.SetString(timerKey, DateTimeCodec::ToText(now + 60s));
    store.SetInt(flagKey, 1);
    // The timer still has 60 s to run, yet the flag wins: no text is returned and the timer is
    // left in place.
    EXPECT_EQ(FreeCrateCountdown::Refresh(now, &profile), std::nullopt);
    EXPECT_TRUE(store.HasKey(timerKey));
}

TEST_F(LobbyProfileTest, BuyingKeepsTheCurrentCharacterAndASecondTapSelects) {
    UserProfileController& profile = Start();
    const int current = profile.dataPlayer.currentChooseCharacterID;
    profile.UpdateBaseItem(USER_DATA_SIMPLE::COIN, 5000 - profile.GetBaseItem(USER_DATA_SIMPLE::COIN));
    const DataShopController& shop = *manager->dataShop;

    // The balance is exactly the price, so this also shows that having just enough is enough.
    EXPECT_EQ(CharacterPurchase::BuyOrSelect(profile, shop, 2), CharacterPurchase::Outcome::Bought);
    EXPECT_TRUE(profile.IsHaveThisCharacter(2));
    EXPECT_EQ(profile.dataPlayer.currentChooseCharacterID, current);
    EXPECT_EQ(Stored(USER_DATA_SIMPLE::COIN), 0);

    // The same call now takes the other path, because the character is owned.
    EXPECT_EQ(CharacterPurchase::BuyOrSelect(profile, shop, 2), CharacterPurchase::Outcome::Selected);
    EXPECT_EQ(profile.dataPlayer.currentChooseCharacterID, 2);
    EXPECT_EQ(profile.GetBaseItem(USER_DATA_SIMPLE::COIN), 0);  // never paid twice
}

TEST_F(LobbyProfileTest, TooFewCoinsChangesNothing) {
    UserProfileController& profile = Start();
    profile.UpdateBaseItem(USER_DATA_SIMPLE::COIN, 4999 - profile.GetBaseItem(USER_DATA_SIMPLE::COIN));
    EXPECT_EQ(CharacterPurchase::BuyOrSelect(profile, *manager->dataShop, 2),
              CharacterPurchase::Outcome::NotEnoughCoins);
    EXPECT_FALSE(profile.IsHaveThisCharacter(2));
    EXPECT_EQ(Stored(USER_DATA_SIMPLE::COIN), 4999);
}

TEST_F(LobbyProfileTest, APurchaseThatCannotBeSavedNeitherPaysNorGrants) {
    UserProfileController& profile = Start();
    profile.UpdateBaseItem(USER_DATA_SIMPLE::COIN, 6000 - profile.GetBaseItem(USER_DATA_SIMPLE::COIN));
    // Failing writes start only after the coins are set, so the purchase is the first thing to
    // meet them.
    store.FailFromNextWrite();
    EXPECT_EQ(CharacterPurchase::BuyOrSelect(profile, *manager->dataShop, 2),
              CharacterPurchase::Outcome::NotSaved);
    // Both values are read from the running profile, so a failed save must leave no trace there
    // either, not just in the store.
    EXPECT_FALSE(profile.IsHaveThisCharacter(2));
    EXPECT_EQ(profile.GetBaseItem(USER_DATA_SIMPLE::COIN), 6000);
}

TEST_F(LobbyProfileTest, TheThirdCharacterAwardsItsAchievementOnce) {
    UserProfileController& profile = Start();
    // Added on top of the starting coins, enough to cover both purchases.
    profile.UpdateBaseItem(USER_DATA_SIMPLE::COIN, 40000);
    const DataShopController& shop = *manager->dataShop;
    ASSERT_EQ(CharacterPurchase::BuyOrSelect(profile, shop, 2), CharacterPurchase::Outcome::Bought);
    // Character 2 leaves the count at 0, character 3 moves it to 1, and selecting character 3
    // afterwards must not raise it again.
    EXPECT_EQ(profile.GetAchivementQuantity(546), 0);
    ASSERT_EQ(CharacterPurchase::BuyOrSelect(profile, shop, 3), CharacterPurchase::Outcome::Bought);
    EXPECT_EQ(profile.GetAchivementQuantity(546), 1);
    EXPECT_EQ(CharacterPurchase::BuyOrSelect(profile, shop, 3), CharacterPurchase::Outcome::Selected);
    EXPECT_EQ(profile.GetAchivementQuantity(546), 1);
}

}  // namespace ks::test
