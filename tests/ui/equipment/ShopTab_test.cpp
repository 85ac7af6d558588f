#include <gtest/gtest.h>

#include <string>

#include "ShopFixture.h"
#include "data/profile/StringHelper.h"
#include "ui/equipment/ButtonTab.h"
#include "ui/equipment/GemElement.h"

namespace {

const std::string kShort = "Oops!|Not enough diamond\nplease buy more";

// Cash for gems through the tab's confirmation. The first cash pack is 1000 cash for 50 gems.
TEST(ShopCash, TheConfirmationPaysOnlyWhatThePlayerHasWhenAccepting) {
    struct Case {
        const char* name;
        int gems;
        bool accept;           // false: the popup is closed instead
        int spentMeanwhile;    // gems spent elsewhere while the popup is open
        const char* asked;     // the first popup
        const char* answered;  // the popup after accept ("" when none)
        int gemsAfter;
        int coinsAdded;
    } cases[] = {
        {"short", 49, true, 0, "Oops!|Not enough diamond\nplease buy more", "", 49, 0},
        {"declined", 60, false, 0, "Buy Cash|Purchase Cash Pack?", "", 60, 0},
        {"accepted", 60, true, 0, "Buy Cash|Purchase Cash Pack?", "Congratulation!|You have 1000 cashes", 10,
         1000},
        {"spent meanwhile", 60, true, 20, "Buy Cash|Purchase Cash Pack?",
         "Oops!|Not enough diamond\nplease buy more", 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShopFixture f;
        ASSERT_NE(f.OpenShop(), nullptr);
        f.SetGems(c.gems);
        const int coins = f.Coins();
        ASSERT_TRUE(f.Tap("ShopTab_1"));
        ASSERT_TRUE(f.Tap("CashPack_0"));
        f.Frames(40);
        EXPECT_EQ(f.TopPopup(), c.asked);
        if (std::string(c.asked) != kShort) {
            f.SetGems(c.gems - c.spentMeanwhile);
            if (c.accept)
                EXPECT_TRUE(f.Tap("BtnPopUpAccept"));
            else
                f.ClosePopup();
            f.Frames(40);
            EXPECT_EQ(f.TopPopup(), c.answered);
        }
        EXPECT_EQ(f.Gems(), c.gemsAfter);
        EXPECT_EQ(f.Coins(), coins + c.coinsAdded);
    }
}

// The four boosters: ten of a kind for its gems, at once and without a message; short, a warning.
TEST(ShopBoosters, TenBoostersForTheirGemsOrAWarning) {
    struct Case {
        const char* button;
        USER_DATA_SIMPLE kind;
        int gems;
        int gemsAfter;
        int added;
        std::string popup;
    } cases[] = {
        {"BtnBuyBoosterArmor", USER_DATA_SIMPLE::BOOSTER_ARMOR, 79, 79, 0, kShort},
        {"BtnBuyBoosterArmor", USER_DATA_SIMPLE::BOOSTER_ARMOR, 80, 0, 10, ""},
        {"BtnBuyBoosterMS", USER_DATA_SIMPLE::BOOSTER_MS, 80, 0, 10, ""},
        {"BtnBuyBoosterHP", USER_DATA_SIMPLE::BOOSTER_HP, 99, 99, 0, kShort},
        {"BtnBuyBoosterHP", USER_DATA_SIMPLE::BOOSTER_HP, 130, 30, 10, ""},
        {"BtnBuyBoosterDamage", USER_DATA_SIMPLE::BOOSTER_DMG, 100, 0, 10, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.gems));
        ShopFixture f;
        ASSERT_NE(f.OpenShop(), nullptr);
        f.SetGems(c.gems);
        const int before = f.Item(c.kind);
        ASSERT_TRUE(f.Tap("ShopTab_1"));
        ASSERT_TRUE(f.Tap(c.button));
        f.Frames(40);
        EXPECT_EQ(f.Gems(), c.gemsAfter);
        EXPECT_EQ(f.Item(c.kind), before + c.added);
        EXPECT_EQ(f.TopPopup(), c.popup);
    }
}

// Gem packs through the store: only a delivery adds gems, and the message names the delivered
// pack's gems.
TEST(ShopGems, OnlyADeliveredPackAddsItsGems) {
    struct Case {
        ks::LocalStoreMode mode;
        int added;
        const char* popup;
    } cases[] = {{ks::LocalStoreMode::Approve, 300, "Congratulation!|You have 300 gems"},
                 {ks::LocalStoreMode::Fail, 0, ""},
                 {ks::LocalStoreMode::Decline, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        ShopFixture f(c.mode);
        ASSERT_NE(f.OpenShop(), nullptr);
        const int gems = f.Gems();
        ASSERT_TRUE(f.Tap("GemPack_1"));
        // The grant and its message come in the frame the delivery arrives.
        f.Frames(1);
        EXPECT_EQ(f.Gems(), gems + c.added);
        EXPECT_EQ(f.TopPopup(), c.popup);
        f.Frames(60);
        EXPECT_EQ(f.Gems(), gems + c.added);
        EXPECT_FALSE(f.iap->IsPurchasePending());
    }
}

// A slow delivery of pack A while the player taps pack B: B is refused (one purchase at a time)
// and A is credited, with A's message.
TEST(ShopGems, ADeliveryOfPackAAfterPackBWasTappedCreditsA) {
    ShopFixture f(ks::LocalStoreMode::Slow);
    ShopController* shop = f.OpenShop();
    ASSERT_NE(shop, nullptr);
    const int gems = f.Gems();
    ASSERT_TRUE(f.Tap("GemPack_0"));
    f.Frames(30);
    ASSERT_TRUE(f.Tap("GemPack_5"));
    ASSERT_TRUE(f.Tap("Package_1"));
    EXPECT_EQ(shop->indexGemPack, 5);
    f.Seconds(3.5);
    EXPECT_EQ(f.Gems(), gems + 100);
    EXPECT_EQ(f.Item(USER_DATA_SIMPLE::AMOUNT_CRATE_NEW), 0);
    EXPECT_EQ(f.TopPopup(), "Congratulation!|You have 100 gems");
    f.ClosePopup();
    f.Seconds(4);
    EXPECT_EQ(f.Gems(), gems + 100);
    EXPECT_EQ(f.TopPopup(), "");
}

// Offer packages: the store's grant, the package thanks; the starter offer's card leaves the list
// once it is owned.
TEST(ShopPackages, APackageIsGrantedByTheStoreAndTheOwnedStarterLeavesTheList) {
    ShopFixture f;
    ASSERT_NE(f.OpenShop(), nullptr);
    const int coins = f.Coins();
    ASSERT_TRUE(f.Tap("Package_0"));
    f.Frames(2);
    EXPECT_EQ(f.Coins(), coins + 2000);
    EXPECT_EQ(f.Item(USER_DATA_SIMPLE::BOOSTER_MS), 5);
    EXPECT_EQ(f.TopPopup(), "congratulation|Thanks for purchasing");
    f.ClosePopup();
    ASSERT_TRUE(f.Tap("Package_4"));
    f.Frames(2);
    EXPECT_TRUE(f.profile().dataPlayer.isBoughtStarterPack);
    EXPECT_EQ(f.TopPopup(), "congratulation|Thanks for purchasing");
    f.ClosePopup();
    EXPECT_FALSE(f.Find("Package_4")->activeSelf());
    EXPECT_TRUE(f.Find("Package_3")->activeInHierarchy());
}

// Cash for a video: each watched video pays 500 once; a skipped one pays nothing; no video, the
// player is told.
TEST(ShopVideo, EachWatchedVideoPaysOnce) {
    struct Case {
        ks::LocalAdsMode mode;
        int videos;
        int added;
        const char* popup;
    } cases[] = {{ks::LocalAdsMode::Watch, 1, 500, "Congratulation!|You have 500 cashes"},
                 {ks::LocalAdsMode::Watch, 2, 1000, "Congratulation!|You have 500 cashes"},
                 {ks::LocalAdsMode::Skip, 1, 0, ""},
                 {ks::LocalAdsMode::None, 1, 0, "Oops!|There are no video to watch now"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " x" + std::to_string(c.videos));
        ShopFixture f(ks::LocalStoreMode::Approve, c.mode);
        ASSERT_NE(f.OpenShop(), nullptr);
        ASSERT_TRUE(f.Tap("ShopTab_1"));
        const int coins = f.Coins();
        for (int v = 0; v < c.videos; ++v) {
            if (v > 0) f.ClosePopup();
            ASSERT_TRUE(f.Tap("BtnWatchVideoCash"));
            f.Frames(10);
            // A second tap while the video shows asks for nothing more.
            f.Tap("BtnWatchVideoCash");
            f.Seconds(7);
        }
        EXPECT_EQ(f.Coins(), coins + c.added);
        EXPECT_EQ(f.TopPopup(), c.popup);
    }
}

// The gem prices come from the store; the tab fills them once the store is ready, and best deal
// marks the third pack only.
TEST(ShopTab, PricesAppearOnceTheStoreIsReadyAndBestDealMarksTheThirdPack) {
    ShopFixture f;
    // Opened before the store's first update: not ready yet.
    ASSERT_NE(f.Open(), nullptr);
    ASSERT_FALSE(f.iap->IsInitialized());
    ShopController* shop = f.Shop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(f.TextUnder("GemPack_0", "TxtPrice"), "");
    EXPECT_EQ(f.TextUnder("Package_0", "TxtPrice"), "");
    f.Frames(2);
    ASSERT_TRUE(f.iap->IsInitialized());
    for (int i = 0; i < 6; ++i) {
        const std::string pack = "GemPack_" + std::to_string(i);
        EXPECT_EQ(f.TextUnder(pack, "TxtPrice"), "$" + std::to_string(i + 1) + ".99") << pack;
        EXPECT_EQ(f.Find(pack)->GetComponent<GemElement>()->bestDealObj->activeSelf(), i == 2) << pack;
    }
    EXPECT_EQ(f.TextUnder("Package_0", "TxtPrice"), "$7.99");
    EXPECT_EQ(f.TextUnder("Package_4", "TxtPrice"), "$11.99");
}

// The sections: the tabs choose them, showing the tab opens the gems, and the lobby's jumps (the
// go-to-shop buttons, from the map and from the upgrade tab) open the section they name.
TEST(ShopTab, TheLobbysJumpsOpenTheSectionTheyName) {
    struct Case {
        const char* from;  // the lobby tab the player is on
        const char* button;
        int section;
    } cases[] = {{"TabButton_2", "BtnGoShopCash", 1},
                 {"TabButton_1", "BtnGoShopCash", 1},
                 {"TabButton_1", "BtnGoShopGem", 0},
                 {"TabButton_0", "BtnGoShopCash", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.button);
        ShopFixture f;
        ShopController* shop = f.OpenShop();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->GetCurrentSection(), 0);
        ASSERT_TRUE(f.Tap("ShopTab_1"));
        EXPECT_TRUE(f.Find("CashSection")->activeSelf());
        EXPECT_FALSE(f.Find("GemSection")->activeSelf());
        ASSERT_TRUE(f.Tap("ShopTab_0"));
        ASSERT_TRUE(f.Tap(c.from));
        f.Frames(60);
        if (std::string(c.from) == "TabButton_0") {
            ASSERT_TRUE(f.Tap("ShopTab_0"));
        }
        ASSERT_TRUE(f.Tap(c.button));
        f.Frames(90);
        EXPECT_EQ(f.lobby->curentTab, 0);
        EXPECT_EQ(shop->GetCurrentSection(), c.section);
        EXPECT_EQ(shop->listbuttonTab[static_cast<size_t>(c.section)]->IsBeChoosed(), true);
        EXPECT_TRUE(f.Find(c.section == 0 ? "GemSection" : "CashSection")->activeSelf());
        EXPECT_TRUE(shop->IsCanvasEnabled());
    }
}

}  // namespace
