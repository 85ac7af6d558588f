#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>

#include "RewardsFixture.h"
#include "ui/rewards/ChestOpening.h"
#include "ui/rewards/OpenChestController.h"
#include "ui/rewards/PopUpOpenCrateController.h"

namespace {

using namespace std::chrono_literals;

constexpr std::string_view kFlag = PopUpOpenCrateController::KEY_FREE_OPEN_CRATE_LOBBY;
constexpr std::string_view kTimer = PopUpOpenCrateController::KEY_COUNTER_FOR_FREE_OPEN_CRATE_LOBBY;

// Every kind a chest can give, to see that one opening credits its reward and nothing else.
constexpr std::array<USER_DATA_SIMPLE, 7> kPrizeKinds = {USER_DATA_SIMPLE::COIN,
                                                         USER_DATA_SIMPLE::DIAMOND,
                                                         USER_DATA_SIMPLE::BOOSTER_HP,
                                                         USER_DATA_SIMPLE::BOOSTER_DMG,
                                                         USER_DATA_SIMPLE::BOOSTER_ARMOR,
                                                         USER_DATA_SIMPLE::BOOSTER_MS,
                                                         USER_DATA_SIMPLE::AMOUNT_CRATE_NEW};

std::array<int, 7> Snapshot(RewardsFixture& f) {
    std::array<int, 7> values{};
    for (size_t i = 0; i < kPrizeKinds.size(); ++i) values[i] = f.Get(kPrizeKinds[i]);
    return values;
}

// What changed from `before`, with the reward taken back out: only the payment is left.
std::array<int, 7> SpentBeyondReward(RewardsFixture& f, const std::array<int, 7>& before,
                                     const RewardData& reward) {
    std::array<int, 7> delta{};
    for (size_t i = 0; i < kPrizeKinds.size(); ++i) {
        delta[i] = f.Get(kPrizeKinds[i]) - before[i];
        if (kPrizeKinds[i] == reward.IndexReward) delta[i] -= reward.amount;
    }
    return delta;
}

std::array<int, 7> Only(USER_DATA_SIMPLE kind, int amount) {
    std::array<int, 7> d{};
    for (size_t i = 0; i < kPrizeKinds.size(); ++i)
        if (kPrizeKinds[i] == kind) d[i] = amount;
    return d;
}

DateTimeCodec::TimePoint StoredTime(RewardsFixture& f, std::string_view key) {
    return DateTimeCodec::FromText(f.StoredString(key)).value_or(DateTimeCodec::TimePoint{});
}

long long SecondsBetween(DateTimeCodec::TimePoint a, DateTimeCodec::TimePoint b) {
    return std::chrono::duration_cast<std::chrono::seconds>(b - a).count();
}

// The hour's free opening: the popup starts the timer, its end sets the flag and removes the end
// time, and using it clears the flag and starts the next hour from that moment (so the old, expired
// end time can never be resumed into a second free opening). The lobby's label follows.
TEST(ChestFreeCycle, TheFreeOpeningComesOnceAnHourAndIsNeverRepeated) {
    RewardsFixture f;
    ASSERT_TRUE(f.Open());
    ASSERT_FALSE(f.HasKey(kTimer));
    ASSERT_EQ(f.StoredInt(kFlag), 0);

    ASSERT_TRUE(f.Tap("BtnOpenCrateNew"));
    f.Step(30);
    ASSERT_TRUE(f.IsCurrent(UICanvasKey::NEW_CRATE_POPUP));
    EXPECT_NEAR(SecondsBetween(f.Now(), StoredTime(f, kTimer)), 3600, 1) << "the popup starts an hour";
    EXPECT_EQ(f.TextOf("TxtCrateCountdown"), "Countdown : 60:00");
    EXPECT_TRUE(f.Shown("ObjWatchVideo"));

    f.Forward(3600s);
    f.Seconds(1.5);
    EXPECT_EQ(f.StoredInt(kFlag), 1);
    EXPECT_FALSE(f.HasKey(kTimer)) << "whoever sets the flag deletes the end time";
    EXPECT_TRUE(f.Shown("ObjFreeOpen"));
    EXPECT_FALSE(f.Shown("TxtCrateCountdown"));
    EXPECT_EQ(f.TextOf("TxtChestCount"), "1") << "the lobby's badge shows the waiting free opening";

    const auto before = Snapshot(f);
    ASSERT_TRUE(f.Tap("BtnOpenByVideo"));
    f.Step();
    auto* chest = f.Layer<OpenChestController>();
    ASSERT_TRUE(chest);
    ASSERT_TRUE(chest->GetLastReward());
    EXPECT_EQ(SpentBeyondReward(f, before, *chest->GetLastReward()), (std::array<int, 7>{}))
        << "free costs nothing";
    EXPECT_EQ(f.StoredInt(kFlag), 0);
    EXPECT_NEAR(SecondsBetween(f.Now(), StoredTime(f, kTimer)), 3600, 1) << "the next hour starts now";
    EXPECT_FALSE(f.service->IsShowing()) << "the free opening plays no video";

    // Back on the map the lobby's label counts the new hour down.
    chest->Close();
    f.Seconds(1.5);
    EXPECT_EQ(f.TextOf("TxtCountDown"), "Countdown : 60:00");
    f.Forward(61s);
    f.Seconds(1.5);
    EXPECT_EQ(f.TextOf("TxtCountDown"), "Countdown : 58:59");
    EXPECT_EQ(f.StoredInt(kFlag), 0);
    // The popup shown again offers the video, not a second free opening.
    ASSERT_TRUE(f.Tap("BtnOpenCrateNew"));
    f.Step(30);
    EXPECT_TRUE(f.Shown("ObjWatchVideo"));
    EXPECT_FALSE(f.Shown("ObjFreeOpen"));
    EXPECT_EQ(f.TextOf("TxtCrateCountdown"), "Countdown : 58:59");
}

struct GemCase {
    const char* name;
    int gems;
    bool fromOpening;  // tapped on the opening layer's "open for 30" instead of the popup's
    bool opens;
};

// 30 gems open a chest, 29 show the warning and spend nothing, from either screen.
TEST(ChestGems, ThirtyGemsOpenAChestAndTwentyNineDoNot) {
    const GemCase cases[] = {{"popup, 29", 29, false, false},
                             {"popup, 30", 30, false, true},
                             {"opening, 29", 29, true, false},
                             {"opening, 30", 30, true, true}};
    for (const GemCase& c : cases) {
        SCOPED_TRACE(c.name);
        RewardsFixture f;
        f.Set(USER_DATA_SIMPLE::DIAMOND, c.gems);
        ASSERT_TRUE(f.Open());
        if (c.fromOpening) {
            ASSERT_TRUE(OpenChestController::Open(ChestPayment::None));
            f.Step(10);
            ASSERT_TRUE(f.Tap("BtnOpenAgainGem"));
        } else {
            ASSERT_TRUE(f.Tap("BtnOpenCrateNew"));
            f.Step(30);
            ASSERT_TRUE(f.Tap("BtnOpenByGem"));
        }
        f.Step(5);
        auto* chest = f.Layer<OpenChestController>();
        const bool opened = chest && chest->GetLastReward().has_value();
        EXPECT_EQ(opened, c.opens);
        EXPECT_EQ(f.IsCurrent(UICanvasKey::POPUP), !c.opens) << "the warning shows when gems are short";
        const RewardData reward = opened ? *chest->GetLastReward() : RewardData{USER_DATA_SIMPLE::COIN, 0};
        const int won = reward.IndexReward == USER_DATA_SIMPLE::DIAMOND ? reward.amount : 0;
        EXPECT_EQ(f.Get(USER_DATA_SIMPLE::DIAMOND), c.opens ? c.gems - 30 + won : c.gems);
    }
}

// The opening takes its payment with the reward at its very start: a layer closed in the same frame
// has taken the chest once and credited the reward once, and later frames change nothing.
TEST(ChestOpeningPayment, AnOpeningClosedAtOnceTakesTheChestAndCreditsTheRewardOnce) {
    RewardsFixture f;
    f.Set(USER_DATA_SIMPLE::AMOUNT_CRATE_NEW, 1);
    ASSERT_TRUE(f.Open());
    const auto before = Snapshot(f);
    OpenChestController* chest = OpenChestController::Open(ChestPayment::HeldChest);
    ASSERT_TRUE(chest);
    ASSERT_TRUE(chest->GetLastReward());
    const RewardData reward = *chest->GetLastReward();
    chest->Close();
    f.Seconds(5);
    EXPECT_EQ(SpentBeyondReward(f, before, reward), Only(USER_DATA_SIMPLE::AMOUNT_CRATE_NEW, -1));
    // The stored values agree with memory.
    EXPECT_EQ(f.StoredInt(PlayerPrefManager::KeyDataUserSimple(USER_DATA_SIMPLE::AMOUNT_CRATE_NEW)), 0);
    // Shown again without a payment it grants nothing more.
    const auto after = Snapshot(f);
    ASSERT_TRUE(OpenChestController::Open(ChestPayment::None));
    f.Seconds(5);
    EXPECT_EQ(Snapshot(f), after);
}

struct PaymentCase {
    const char* name;
    ChestPayment payment;
    int chests, gems;
    bool grants;
    std::array<int, 7> spent;
};

// Each way of paying takes exactly its price, and a price that cannot be paid grants nothing.
TEST(ChestOpeningPayment, EachWayTakesItsPriceOrNothing) {
    const PaymentCase cases[] = {
        {"held chest", ChestPayment::HeldChest, 2, 0, true, Only(USER_DATA_SIMPLE::AMOUNT_CRATE_NEW, -1)},
        {"no chest held", ChestPayment::HeldChest, 0, 100, false, {}},
        {"gems", ChestPayment::Gems, 0, 45, true, Only(USER_DATA_SIMPLE::DIAMOND, -30)},
        {"too few gems", ChestPayment::Gems, 3, 29, false, {}},
        {"video", ChestPayment::Video, 0, 0, true, {}},
        {"free without the flag", ChestPayment::Free, 1, 50, false, {}},
    };
    for (const PaymentCase& c : cases) {
        SCOPED_TRACE(c.name);
        RewardsFixture f;
        f.Set(USER_DATA_SIMPLE::AMOUNT_CRATE_NEW, c.chests);
        f.Set(USER_DATA_SIMPLE::DIAMOND, c.gems);
        ASSERT_TRUE(f.Open());
        const auto before = Snapshot(f);
        OpenChestController* chest = OpenChestController::Open(c.payment);
        ASSERT_TRUE(chest);
        f.Seconds(6);
        EXPECT_EQ(chest->GetLastReward().has_value(), c.grants);
        const RewardData reward = chest->GetLastReward().value_or(RewardData{USER_DATA_SIMPLE::COIN, 0});
        EXPECT_EQ(SpentBeyondReward(f, before, reward), c.spent);
        EXPECT_TRUE(f.Shown("BtnChestBack")) << "the player can always leave";
    }
}

// After the last chest, "open again" is shown but cannot be tapped; with chests left it opens the
// next one.
TEST(ChestOpenAgain, OpenAgainNeedsAHeldChest) {
    for (int held : {1, 2}) {
        SCOPED_TRACE(held);
        RewardsFixture f;
        f.Set(USER_DATA_SIMPLE::AMOUNT_CRATE_NEW, held);
        ASSERT_TRUE(f.Open());
        ASSERT_TRUE(OpenChestController::Open(ChestPayment::HeldChest));
        ASSERT_TRUE(f.StepUntil([&] { return f.Shown("BtnChestBack"); }));
        EXPECT_TRUE(f.Shown("BtnOpenAgain"));
        EXPECT_EQ(f.Tappable("BtnOpenAgain"), held > 1);
        EXPECT_EQ(f.Shown("ObjNotAvailable"), held == 1);
        EXPECT_EQ(f.Tap("BtnOpenAgain"), held > 1);
        f.Step(2);
        EXPECT_EQ(f.Get(USER_DATA_SIMPLE::AMOUNT_CRATE_NEW), 0);
        EXPECT_EQ(f.Layer<OpenChestController>()->IsOpening(), held > 1);
    }
}

// While a sequence runs nothing else starts or is paid: no second opening, no video.
TEST(ChestOpeningSequence, TapsWhileItRunsAreIgnored) {
    RewardsFixture f;
    f.Set(USER_DATA_SIMPLE::AMOUNT_CRATE_NEW, 3);
    f.Set(USER_DATA_SIMPLE::DIAMOND, 100);
    ASSERT_TRUE(f.Open());
    OpenChestController* chest = OpenChestController::Open(ChestPayment::HeldChest);
    ASSERT_TRUE(chest && chest->IsOpening());
    const auto during = Snapshot(f);
    f.Step(10);
    chest->OnClickOpenAgain();
    chest->OnClickOpenByGem();
    chest->OnClickOpenByVideo();
    chest->StartOpening(ChestPayment::Gems);
    f.Step(2);
    EXPECT_EQ(Snapshot(f), during);
    EXPECT_FALSE(f.service->IsShowing());
}

// "Open now" during the rocking goes straight to the lid: the opening is shorter by the idle part.
TEST(ChestOpeningSequence, OpenNowSkipsTheWaitingChest) {
    auto framesToEnd = [](bool instant) {
        RewardsFixture f;
        f.Set(USER_DATA_SIMPLE::AMOUNT_CRATE_NEW, 1);
        f.Open();
        OpenChestController::Open(ChestPayment::HeldChest);
        f.Step(6);
        int frames = 6;
        if (instant) {
            EXPECT_TRUE(f.Tap("BtnOpenInstant"));
            f.Step(2);
            frames += 2;
            EXPECT_FALSE(f.Shown("OpenInstant")) << "the lid opens at once";
        }
        while (!f.Shown("BtnChestBack") && frames < 1000) {
            f.Step();
            ++frames;
        }
        return frames;
    };
    const int plain = framesToEnd(false);
    const int instant = framesToEnd(true);
    EXPECT_LT(instant + 30, plain);
}

// The chest button's video: the opening comes after the video, paid by it alone.
TEST(ChestVideo, AVideoOpeningSpendsNothing) {
    RewardsFixture f;
    f.Set(USER_DATA_SIMPLE::DIAMOND, 40);
    ASSERT_TRUE(f.Open());
    ASSERT_TRUE(f.Tap("BtnOpenCrateNew"));
    f.Step(30);
    const auto before = Snapshot(f);
    ASSERT_TRUE(f.Tap("BtnOpenByVideo"));
    f.Step(2);
    EXPECT_TRUE(f.service->IsShowing());
    ASSERT_TRUE(f.StepUntil([&] { return f.Layer<OpenChestController>() != nullptr; }, 900));
    const auto& reward = f.Layer<OpenChestController>()->GetLastReward();
    ASSERT_TRUE(reward);
    EXPECT_EQ(SpentBeyondReward(f, before, *reward), (std::array<int, 7>{}));
    EXPECT_FALSE(f.IsCurrent(UICanvasKey::NEW_CRATE_POPUP));
}

struct BadgeCase {
    int chests;
    int flag;
    const char* shows;
};

// The chest counter shows the chests held, and "1" for a waiting free opening when none is held.
TEST(CrateShowValue, CountsAWaitingFreeOpening) {
    const BadgeCase cases[] = {{0, 0, "0"}, {0, 1, "1"}, {3, 0, "3"}, {3, 1, "3"}};
    for (const BadgeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.chests) + " chests, flag " + std::to_string(c.flag));
        RewardsFixture f;
        ASSERT_TRUE(f.Open());
        f.store->SetInt(std::string(kFlag), c.flag);
        f.Set(USER_DATA_SIMPLE::AMOUNT_CRATE_NEW, c.chests);
        f.profile().UpdateBaseItem(USER_DATA_SIMPLE::AMOUNT_CRATE_NEW, 0);
        f.Step();
        EXPECT_EQ(f.TextOf("TxtChestCount"), c.shows);
    }
}

}  // namespace
