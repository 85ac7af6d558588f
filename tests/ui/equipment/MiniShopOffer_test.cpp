#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <set>
#include <string>

#include "ShopFixture.h"
#include "data/timers/DayPlayCounter.h"
#include "platform/storage/Settings.h"
#include "ui/equipment/CashElement.h"
#include "ui/equipment/GemElement.h"
#include "ui/equipment/IAPPackLayer.h"
#include "ui/equipment/MiniShopController.h"

namespace {

MiniShopController* OpenMiniShop(ShopFixture& f) {
    auto* layer =
        dynamic_cast<MiniShopController*>(UICanvasController::Instance->ShowLayer(UICanvasKey::MINI_SHOP));
    f.Frames(40);
    return layer;
}

// The small shop buys a cash pack at once when the gems reach, and stays silent when not; the
// packs out of reach look greyed.
TEST(MiniShop, BuysAtOnceOrStaysSilent) {
    struct Case {
        const char* name;
        int gems;
        const char* pack;
        int gemsAfter;
        int coinsAdded;
        const char* popup;
    } cases[] = {
        {"short", 109, "MiniCashPack_1", 109, 0, ""},
        {"enough", 110, "MiniCashPack_1", 0, 2500, "Congratulation!|You have 2500 cashes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShopFixture f;
        ASSERT_NE(f.Open(), nullptr);
        f.Frames(2);
        f.SetGems(c.gems);
        MiniShopController* mini = OpenMiniShop(f);
        ASSERT_NE(mini, nullptr);
        EXPECT_TRUE(mini->listCashElement[0]->IsAffordable());
        EXPECT_EQ(mini->listCashElement[1]->IsAffordable(), c.gems >= 110);
        EXPECT_FALSE(mini->listCashElement[2]->IsAffordable());
        const int coins = f.Coins();
        ASSERT_TRUE(f.Tap(c.pack));
        f.Frames(40);
        EXPECT_EQ(f.Gems(), c.gemsAfter);
        EXPECT_EQ(f.Coins(), coins + c.coinsAdded);
        EXPECT_EQ(f.TopPopup(), c.popup);
        // Bought or not, what the player holds now greys the packs.
        EXPECT_FALSE(mini->listCashElement[1]->IsAffordable());
    }
}

// Opened before the store is ready, the small shop fills its gem prices the moment it is; its gem
// packs buy through the store, and best deal marks the third.
TEST(MiniShop, PricesAppearOnceTheStoreIsReadyAndGemsComeFromTheStore) {
    ShopFixture f;
    ASSERT_NE(f.Open(), nullptr);
    ASSERT_FALSE(f.iap->IsInitialized());
    auto* mini =
        dynamic_cast<MiniShopController*>(UICanvasController::Instance->ShowLayer(UICanvasKey::MINI_SHOP));
    ASSERT_NE(mini, nullptr);
    f.Step();
    EXPECT_EQ(f.TextUnder("MiniGemPack_2", "TxtPrice"), "");
    f.Frames(40);
    ASSERT_TRUE(f.iap->IsInitialized());
    for (int i = 0; i < 6; ++i) {
        const std::string pack = "MiniGemPack_" + std::to_string(i);
        EXPECT_EQ(f.TextUnder(pack, "TxtPrice"), "$" + std::to_string(i + 1) + ".99") << pack;
        EXPECT_EQ(f.Find(pack)->GetComponent<GemElement>()->bestDealObj->activeSelf(), i == 2) << pack;
    }
    const int gems = f.Gems();
    ASSERT_TRUE(f.Tap("MiniGemPack_3"));
    f.Frames(2);
    EXPECT_EQ(f.Gems(), gems + 1200);
    EXPECT_EQ(f.TopPopup(), "Congratulation!|You have 1200 gems");
    f.ClosePopup();
    ASSERT_TRUE(f.Tap("BtnMiniShopClose"));
    f.Frames(40);
    EXPECT_FALSE(UICanvasController::Instance->IsLayerExisted(UICanvasKey::MINI_SHOP));
}

IAPPackLayer* ShowOffer(ShopFixture& f) {
    auto* layer =
        dynamic_cast<IAPPackLayer*>(UICanvasController::Instance->ShowLayer(UICanvasKey::IAP_POPUP));
    f.Frames(40);
    return layer;
}

void HideOffer(ShopFixture& f) {
    UICanvasController::Instance->HideLayer(UICanvasKey::IAP_POPUP);
    f.Frames(40);
}

// The starter window opens at the popup's first showing; shown again some calendar days later it
// still offers the starter within three days and ends it for good after, across a year end too.
TEST(OfferPopup, TheStarterOfferEndsForGoodOnTheFourthCalendarDay) {
    struct Case {
        int64_t opened;
        double daysLater;
        bool starter;
    } cases[] = {{ShopFixture::kStartMillis, 0, true},
                 {ShopFixture::kStartMillis, 3, true},
                 {ShopFixture::kStartMillis, 4, false},
                 // 30 December, 10:00 UTC: the fourth day is 3 January.
                 {1798624800000, 3, true},
                 {1798624800000, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.opened) + " + " + std::to_string(c.daysLater) + " days");
        ShopFixture f;
        f.nowMillis = c.opened;
        ASSERT_NE(f.Open(), nullptr);
        f.Frames(2);
        IAPPackLayer* offer = ShowOffer(f);
        ASSERT_NE(offer, nullptr);
        EXPECT_TRUE(offer->isShowStarterPack);
        HideOffer(f);
        f.ClockForward(c.daysLater * 86400.0);
        offer = ShowOffer(f);
        EXPECT_EQ(offer->isShowStarterPack, c.starter);
        EXPECT_EQ(offer->objStarterOffer->activeSelf(), c.starter);
        // The starter's price, or the price of the pack on show.
        const std::string price = c.starter ? "$11.99" : offer->currentPack == 0 ? "$12.99" : "$13.99";
        EXPECT_EQ(f.TextOf("TxtIapPrice"), price);
        EXPECT_EQ(ks::Settings::Instance()->GetInt(IAPPackController::KEY_CHECK_IF_STILL_SHOW_STARTER_PACK),
                  c.starter ? 0 : 1);
        // Ended is ended: the clock set back brings nothing back.
        HideOffer(f);
        f.ClockForward(-c.daysLater * 86400.0);
        EXPECT_EQ(ShowOffer(f)->isShowStarterPack, c.starter);
    }
}

// The countdown runs 72 hours on instants: one hour later it shows 71:00:00, also across the night
// a daylight-saving change moves the clocks on.
TEST(OfferPopup, TheCountdownLosesNoHourAtADaylightSavingChange) {
    struct Case {
        const char* zone;
        int64_t opened;  // ms since 1970 UTC
    } cases[] = {{"UTC0", ShopFixture::kStartMillis},
                 // 00:30 UTC on 29 March 2026: 01:30 in Berlin, half an hour before the clocks go on.
                 {"CET-1CEST,M3.5.0,M10.5.0/3", 1774744200000}};
    const char* saved = std::getenv("TZ");
    const std::string before = saved ? saved : "";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        setenv("TZ", c.zone, 1);
        tzset();
        ShopFixture f;
        f.nowMillis = c.opened;
        ASSERT_NE(f.Open(), nullptr);
        f.Frames(2);
        IAPPackLayer* offer = ShowOffer(f);
        ASSERT_NE(offer, nullptr);
        f.ClockForward(3600);
        f.Seconds(1.2);
        EXPECT_EQ(f.TextOf("TxtIapCountdown"), "71:00:00");
        EXPECT_EQ(offer->GetCountdownText(), "71:00:00");
    }
    if (saved)
        setenv("TZ", before.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// Once the starter is owned the popup shows one of its packs, picked anew at each showing, and its
// price; buying pack 1 gives exactly its goods and the thanks.
TEST(OfferPopup, AfterTheStarterThePacksTakeTurnsAndPackOneGivesExactlyItsGoods) {
    ShopFixture f;
    ASSERT_NE(f.Open(), nullptr);
    f.Frames(2);
    IAPPackLayer* offer = ShowOffer(f);
    ASSERT_TRUE(offer->isShowStarterPack);
    const int gems = f.Gems();
    ASSERT_TRUE(f.Tap("BtnBuyPack"));
    f.Frames(40);
    EXPECT_EQ(f.Gems(), gems + 300);
    EXPECT_TRUE(f.profile().dataPlayer.isBoughtStarterPack);
    EXPECT_FALSE(UICanvasController::Instance->IsLayerExisted(UICanvasKey::IAP_POPUP));
    EXPECT_EQ(f.TopPopup(), "Congratulation!|Thannk you for you purchase!");
    f.ClosePopup();

    std::set<int> seen;
    for (int show = 0; show < 30 && (seen.size() < 2 || offer->currentPack != 1); ++show) {
        HideOffer(f);
        offer = ShowOffer(f);
        ASSERT_FALSE(offer->isShowStarterPack);
        EXPECT_FALSE(offer->objStarterOffer->activeSelf());
        seen.insert(offer->currentPack);
        for (size_t i = 0; i < offer->listObjectPacks.size(); ++i)
            EXPECT_EQ(offer->listObjectPacks[i]->activeSelf(), static_cast<int>(i) == offer->currentPack);
        EXPECT_EQ(f.TextOf("TxtIapPrice"), offer->currentPack == 0 ? "$12.99" : "$13.99");
    }
    ASSERT_EQ(seen, (std::set<int>{0, 1}));
    ASSERT_EQ(offer->currentPack, 1);
    struct Before {
        USER_DATA_SIMPLE kind;
        int added;
        int was;
    } goods[] = {{USER_DATA_SIMPLE::DIAMOND, 200, 0},   {USER_DATA_SIMPLE::BOOSTER_ARMOR, 10, 0},
                 {USER_DATA_SIMPLE::BOOSTER_HP, 10, 0}, {USER_DATA_SIMPLE::BOOSTER_DMG, 10, 0},
                 {USER_DATA_SIMPLE::BOOSTER_MS, 10, 0}, {USER_DATA_SIMPLE::AMOUNT_CRATE_NEW, 10, 0},
                 {USER_DATA_SIMPLE::COIN, 0, 0}};
    for (Before& g : goods) g.was = f.Item(g.kind);
    ASSERT_TRUE(f.Tap("BtnBuyPack"));
    f.Frames(40);
    for (const Before& g : goods) EXPECT_EQ(f.Item(g.kind), g.was + g.added) << static_cast<int>(g.kind);
    EXPECT_EQ(f.TopPopup(), "Congratulation!|Thannk you for you purchase!");
}

}  // namespace
