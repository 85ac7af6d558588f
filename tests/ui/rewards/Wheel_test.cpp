#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "RewardsFixture.h"
#include "ui/rewards/SpinWheel.h"
#include "ui/rewards/SpinWheelMotion.h"

namespace {

using namespace std::chrono_literals;

// The angle folded into [0, 360).
float Folded(float angle) {
    float a = std::fmod(angle, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

// For every slot, from every resting slot, with either feint, the wheel comes to rest on
// −360 + 45 k (less whole turns), past where the speed-up left it, in a bounded number of frames.
TEST(SpinWheelMotion, EverySlotStopsAtItsAngle) {
    for (int k = 0; k < 8; ++k)
        for (int start = 0; start < 8; ++start)
            for (bool stopShort : {true, false}) {
                SCOPED_TRACE("slot " + std::to_string(k) + " from " + std::to_string(start) +
                             (stopShort ? " short" : " beyond"));
                SpinWheelMotion m;
                m.Begin(45.0f * static_cast<float>(start), 1.0f / 30.0f);
                int frames = 0;
                while (m.StepSpeedUp() && frames < 1000) ++frames;
                EXPECT_EQ(m.speed(), SpinWheelMotion::kTopSpeed);
                const float afterSpeedUp = m.angle();
                m.Aim(k, 45.0f, stopShort);
                while (m.StepSlowDown() && frames < 5000) ++frames;
                ASSERT_LT(frames, 5000) << "the wheel never came to rest";
                EXPECT_FLOAT_EQ(Folded(m.angle()), Folded(SpinWheelMotion::BaseStop(k, 45.0f)));
                EXPECT_LE(m.angle(), SpinWheelMotion::BaseStop(k, 45.0f));
                EXPECT_LE(m.angle(), afterSpeedUp - SpinWheelMotion::kLeastRunOut);
                EXPECT_EQ(m.intrigue(), 0.0f);
            }
}

// The pointer's clip time: 1 at a slot's edge, falling across the slot, for angles of either sign.
TEST(SpinWheelMotion, PointerTimeRunsAcrossEachSlot) {
    const struct {
        float angle, time;
    } cases[] = {{0, 1.0f},
                 {-45, 1.0f},
                 {90, 1.0f},
                 {22.5f, 0.5f},
                 {-22.5f, 0.5f},
                 {-33.75f, 0.75f},
                 {-370, 1 - 35.0f / 45.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(SpinWheelMotion::PointerTime(c.angle, 45.0f), c.time, 1e-4) << c.angle;
}

SpinWheel* OpenWheel(RewardsFixture& f) {
    if (!f.Tap("BtnSpinWheel")) return nullptr;
    f.Step(10);
    return f.Layer<SpinWheel>();
}

// A spin that lands on a chosen slot grants that slot's reward and rests on its angle.
TEST(SpinWheel, AScriptedSlotIsGrantedAndShownUnderThePointer) {
    RewardsFixture f;
    ASSERT_TRUE(f.Open());
    SpinWheel* wheel = OpenWheel(f);
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->angleOfASlot, 45.0f);
    ASSERT_EQ(wheel->spinWheelRewards.size(), 8u);
    for (int k : {0, 3, 7}) {
        SCOPED_TRACE(k);
        f.store->DeleteKey(std::string(SpinWheel::keySpinWheelFreeDay));
        f.ui->HideLayer(UICanvasKey::SPINNING);
        f.Step(30);
        wheel = OpenWheel(f);
        ASSERT_TRUE(wheel && f.Shown("BtnSpin"));
        const RewardData prize = wheel->spinWheelRewards[static_cast<size_t>(k)].items;
        const int before = f.Get(prize.IndexReward);
        wheel->scriptedSlot = k;
        ASSERT_TRUE(f.Tap("BtnSpin"));
        ASSERT_TRUE(f.StepUntil([&] { return !wheel->IsSpinning(); }, 1200));
        EXPECT_EQ(f.Get(prize.IndexReward), before + prize.amount);
        EXPECT_FLOAT_EQ(Folded(wheel->GetWheelAngle()), Folded(-360.0f + 45.0f * static_cast<float>(k)));
        EXPECT_EQ(wheel->target, k);
    }
    EXPECT_NE(std::find(f.events.begin(), f.events.end(), "SPIN_FREE"), f.events.end());
}

struct OfferCase {
    const char* name;
    int videoSpins;
    bool offered;
};

// After the free spin the video spin is offered only while video spins are left today; when it
// is, the close button comes back two seconds later (nobody is trapped on the wheel).
TEST(SpinWheel, TheVideoSpinFollowsOnlyWhileSpinsAreLeft) {
    const OfferCase cases[] = {{"none left", 0, false}, {"five left", 5, true}};
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.name);
        RewardsFixture f;
        f.Set(USER_DATA_SIMPLE::AMOUNT_FREE_SPIN_TODAY, c.videoSpins);
        ASSERT_TRUE(f.Open());
        SpinWheel* wheel = OpenWheel(f);
        ASSERT_TRUE(wheel);
        ASSERT_TRUE(f.Tap("BtnSpin"));
        f.Step();
        EXPECT_FALSE(f.Shown("BtnSpinClose")) << "no leaving while it turns";
        ASSERT_TRUE(f.StepUntil([&] { return !wheel->IsSpinning(); }, 1200));
        EXPECT_EQ(f.Shown("BtnSpinVideo"), c.offered);
        EXPECT_EQ(wheel->typeSpinning == SpinningType::Second_Time, c.offered);
        EXPECT_EQ(f.Shown("BtnSpinClose"), !c.offered);
        f.Seconds(2.1);
        EXPECT_TRUE(f.Shown("BtnSpinClose"));
    }
}

// The free spin comes once a calendar day: reopened the same day the wheel offers only the video
// spin (and the lobby's mark is gone); the next day the free spin is back.
TEST(SpinWheel, TheFreeSpinComesOnceADay) {
    RewardsFixture f;
    f.Set(USER_DATA_SIMPLE::AMOUNT_FREE_SPIN_TODAY, 5);
    ASSERT_TRUE(f.Open());
    EXPECT_TRUE(f.Shown("FreeSpinMark"));
    SpinWheel* wheel = OpenWheel(f);
    ASSERT_TRUE(wheel && f.Tap("BtnSpin"));
    ASSERT_TRUE(f.StepUntil([&] { return !wheel->IsSpinning(); }, 1200));
    f.Seconds(2.1);
    ASSERT_TRUE(f.Tap("BtnSpinClose"));
    f.Seconds(1.5);
    EXPECT_FALSE(f.Shown("FreeSpinMark"));
    const int coins = f.Get(USER_DATA_SIMPLE::COIN);

    wheel = OpenWheel(f);
    ASSERT_TRUE(wheel);
    EXPECT_FALSE(f.Shown("BtnSpin"));
    EXPECT_TRUE(f.Shown("BtnSpinVideo"));
    EXPECT_EQ(f.TextOf("TxtFreeSpin"), "Free today : 5");
    wheel->OnClickSpin();
    f.Step(5);
    EXPECT_FALSE(wheel->IsSpinning()) << "no second free spin today";
    EXPECT_EQ(f.Get(USER_DATA_SIMPLE::COIN), coins);
    ASSERT_TRUE(f.Tap("BtnSpinClose"));
    f.Step(30);

    f.Forward(24h);
    f.Seconds(1.5);
    EXPECT_TRUE(f.Shown("FreeSpinMark"));
    wheel = OpenWheel(f);
    ASSERT_TRUE(wheel);
    EXPECT_TRUE(f.Shown("BtnSpin"));
    EXPECT_FALSE(f.Shown("BtnSpinVideo"));
}

// A video spin costs one of the day's video spins, taken with the reward the moment the slot is
// drawn and shown on the label; leaving before the wheel stops keeps both.
TEST(SpinWheel, AVideoSpinTakesOneWithItsRewardWhenTheSlotIsDrawn) {
    RewardsFixture f;
    f.Set(USER_DATA_SIMPLE::AMOUNT_FREE_SPIN_TODAY, 3);
    f.store->SetString(std::string(SpinWheel::keySpinWheelFreeDay), DateTimeCodec::ToText(f.Now()));
    ASSERT_TRUE(f.Open());
    SpinWheel* wheel = OpenWheel(f);
    ASSERT_TRUE(wheel && f.Shown("BtnSpinVideo"));
    const int slot = 1;
    const RewardData prize = wheel->spinWheelRewards[slot].items;
    const int before = f.Get(prize.IndexReward);
    wheel->scriptedSlot = slot;
    ASSERT_TRUE(f.Tap("BtnSpinVideo"));
    ASSERT_TRUE(f.StepUntil([&] { return wheel->IsSpinning(); }, 900)) << "the spin starts after the video";
    ASSERT_TRUE(f.StepUntil([&] { return f.Get(USER_DATA_SIMPLE::AMOUNT_FREE_SPIN_TODAY) == 2; }, 300));
    EXPECT_TRUE(wheel->IsSpinning()) << "paid and granted before the wheel slows down";
    EXPECT_EQ(f.Get(prize.IndexReward), before + prize.amount);
    EXPECT_EQ(f.StoredInt(PlayerPrefManager::KeyDataUserSimple(USER_DATA_SIMPLE::AMOUNT_FREE_SPIN_TODAY)), 2);
    EXPECT_EQ(f.TextOf("TxtFreeSpin"), "Free today : 2");
    EXPECT_NE(std::find(f.events.begin(), f.events.end(), "SPIN_ADS"), f.events.end());

    // A second start and the back key do nothing while it turns.
    wheel->OnClickSpinVideo();
    wheel->ProcessBackButton();
    f.Step(2);
    EXPECT_FALSE(f.service->IsShowing());
    EXPECT_TRUE(f.IsCurrent(UICanvasKey::SPINNING));

    // Closed mid-spin: the reward and its cost stay, once.
    f.ui->HideLayer(UICanvasKey::SPINNING);
    f.Seconds(8);
    EXPECT_EQ(f.Get(prize.IndexReward), before + prize.amount);
    EXPECT_EQ(f.Get(USER_DATA_SIMPLE::AMOUNT_FREE_SPIN_TODAY), 2);
}

}  // namespace
