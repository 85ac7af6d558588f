#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "RewardsFixture.h"
#include "platform/core/Engine.h"
#include "ui/rewards/OnlineBonusController.h"
#include "ui/rewards/OpenChestController.h"
#include "ui/rewards/SpinWheel.h"

namespace {

using namespace std::chrono_literals;

// A paused game (time scale 0) freezes none of the reward screens: they run on real time.
TEST(RewardsWhilePaused, SequencesAndCountdownsRunOnRealTime) {
    RewardsFixture f;
    f.Set(USER_DATA_SIMPLE::AMOUNT_CRATE_NEW, 1);
    ASSERT_TRUE(f.Open());
    f.engine.time().timeScale = 0.0f;

    // The chest opening reaches its end.
    OpenChestController* chest = OpenChestController::Open(ChestPayment::HeldChest);
    ASSERT_TRUE(chest);
    EXPECT_TRUE(f.StepUntil([&] { return !chest->IsOpening(); }, 600)) << "the opening froze";
    EXPECT_TRUE(f.Shown("BtnChestBack"));
    chest->Close();
    f.Step(30);

    // The wheel comes to rest.
    ASSERT_TRUE(f.Tap("BtnSpinWheel"));
    f.Step(5);
    SpinWheel* wheel = f.Layer<SpinWheel>();
    ASSERT_TRUE(wheel && f.Tap("BtnSpin"));
    EXPECT_TRUE(f.StepUntil([&] { return !wheel->IsSpinning(); }, 1200)) << "the wheel froze";
    f.Seconds(2.5);
    ASSERT_TRUE(f.Tap("BtnSpinClose"));
    f.Step(30);

    // The chest popup's countdown and the bonus's time label keep ticking.
    ASSERT_TRUE(f.Tap("BtnOpenCrateNew"));
    f.Step(5);
    f.Forward(10s);
    f.Seconds(1.2);
    EXPECT_EQ(f.TextOf("TxtCrateCountdown"), "Countdown : 59:50");
    ASSERT_TRUE(f.Tap("BtnCrateClose"));
    f.Step(30);
    ASSERT_TRUE(f.Tap("BtnTaskOnline"));
    f.Step(5);
    const std::string before = f.TextOf("TxtOnlineTime");
    f.Seconds(3);
    EXPECT_NE(f.TextOf("TxtOnlineTime"), before);
}

}  // namespace
