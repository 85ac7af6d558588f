#include "app/ServicesSystem.h"

#include <gtest/gtest.h>

#include <memory>

#include "GameStatics.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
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

// Hears the application pause and resume hooks, as a game object of the scene does.
class PauseListener : public Behaviour {
public:
    std::vector<bool> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

// A full-screen ad pauses the game below it and resumes it after, as a phone does: a video watched
// or closed early, and an interstitial, each send one pause and one resume.
TEST_F(Services, AFullScreenAdSendsThePauseAndResumeHooks) {
    struct Case {
        const char* label;
        bool inter;
        bool closeEarly;  // closed as its close button does; false lets the video run out
    };
    const Case cases[] = {
        {"video watched", false, false}, {"video closed early", false, true}, {"interstitial", true, true}};
    auto* listener = engine.scene().CreateObject("Listener")->AddComponent<PauseListener>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        listener->heard.clear();
        Steps(60 * 61);  // past the interstitial spacing and any payout of the case before
        if (c.inter)
            system->adManager().ShowInter();
        else
            ASSERT_EQ(AdManager::instance->ShowReward([] {}), AdManager::RewardRequest::Showing);
        Steps(2);
        EXPECT_EQ(listener->heard, std::vector<bool>{true}) << "paused while the ad shows";
        if (c.closeEarly) {
            Steps(70);  // the interstitial's close button comes after a second
            system->ads().CloseShowing();
        }
        Steps(60 * 6);
        EXPECT_EQ(listener->heard, (std::vector<bool>{true, false})) << "resumed once it closed";
    }
}

}  // namespace
}  // namespace ks
