#include "app/ServicesSystem.h"

#include <gtest/gtest.h>

#include <memory>

#include "GameStatics.h"
#include "platform/core/Engine.h"
#include "platform/services/LocalAdsService.h"
#include "platform/services/LocalStoreService.h"
#include "platform/ui/UiAutomation.h"

namespace ks {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Services : public ::testing::Test {
protected:
    Services() : engine(std::make_unique<ManualClock>(), 1) {
        ResetGameStatics();
        system = &engine.AddSystem<ServicesSystem>(
            engine, std::make_unique<LocalAdsService>(LocalAdsMode::Watch),
            std::make_unique<LocalStoreService>(LocalStoreMode::Approve, LocalStoreDef{}), nullptr, AdIds{});
        Steps(10);
    }
    ~Services() override { ResetGameStatics(); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }

    Engine engine;
    ServicesSystem* system = nullptr;
};

// With the game paused (time scale 0) a watched video still pays, once, on real time; the overlay
// is up in the very frame the video is asked for, and gone after.
TEST_F(Services, AWatchedVideoPaysAtTimeScaleZeroAndTheOverlayShowsAtOnce) {
    engine.SetTimeScale(0);
    int paid = 0;
    ASSERT_EQ(AdManager::instance->ShowReward([&] { ++paid; }), AdManager::RewardRequest::Showing);
    EXPECT_TRUE(UiAutomation::IsShown(engine, "AdOverlay"));
    Steps(60 * 5 + 6);  // the countdown, then less than the 0.3 s wait
    EXPECT_FALSE(UiAutomation::IsShown(engine, "AdOverlay"));
    EXPECT_EQ(paid, 0);
    Steps(30);
    EXPECT_EQ(paid, 1);
    Steps(120);
    EXPECT_EQ(paid, 1);
}

// Interstitials are spaced on real time too: a paused game still counts the 60 s.
TEST_F(Services, InterstitialSpacingCountsWhilePaused) {
    engine.SetTimeScale(0);
    AdManager& ads = system->adManager();
    ads.ShowInter();
    EXPECT_TRUE(UiAutomation::IsShown(engine, "InterstitialOverlay"));
    Steps(120);
    EXPECT_FALSE(UiAutomation::IsShown(engine, "InterstitialOverlay"));
    ads.ShowInter();
    EXPECT_FALSE(UiAutomation::IsShown(engine, "InterstitialOverlay"));
    Steps(60 * 60);
    ads.ShowInter();
    EXPECT_TRUE(UiAutomation::IsShown(engine, "InterstitialOverlay"));
}

// The overlays belong to the stand-ins, not to a scene: after a scene load they still show.
TEST_F(Services, TheOverlaysSurviveASceneLoad) {
    engine.RegisterScene("Empty", [](Engine&) {});
    ASSERT_TRUE(engine.LoadScene("Empty"));
    Steps(2);
    ASSERT_EQ(AdManager::instance->ShowReward([] {}), AdManager::RewardRequest::Showing);
    EXPECT_TRUE(UiAutomation::IsShown(engine, "AdOverlay"));
}

}  // namespace
}  // namespace ks
