#include <gtest/gtest.h>

#include <vector>

#include "../profile/ProfileFixture.h"
#include "data/timers/PlayTimeRecorder.h"
#include "platform/core/Engine.h"

namespace {

class PlayTime : public ::testing::Test {
protected:
    void SetUp() override {
        ks::Log::SetQuiet(true);
        ks::Settings::SetInstance(&store);
        DataManager::ResetStatics();
        data = DataManager::Ensure(engine, ks::test::RealCatalogue());
    }
    void TearDown() override {
        for (ks::GameObject* root : std::vector<ks::GameObject*>(engine.scene().roots()))
            engine.scene().Destroy(root);
        engine.Step(0.0f);
        DataManager::ResetStatics();
        ks::Settings::SetInstance(nullptr);
        ks::Log::SetQuiet(false);
    }
    void Run(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 10 + 0.5); ++frame) engine.Step(0.1f);
    }
    int Saved() const {
        return store.GetInt(PlayerPrefManager::KeyDataUserSimple(USER_DATA_SIMPLE::TIME_PLAY_SAVED));
    }

    ks::test::FailingSettings store;
    ks::Engine engine;
    DataManager* data = nullptr;
};

// A killed game keeps all but the last 30 s; the background and a quit each save what is left, and no
// second is counted twice, however the saves fall.
TEST_F(PlayTime, SecondsAreSavedAsTheRunGoesAndNeverTwice) {
    Run(65);
    EXPECT_EQ(Saved(), 60) << "saved every 30 s: a kill now loses 5 s at most";
    engine.SendApplicationPause(true);
    EXPECT_EQ(Saved(), 65);
    engine.Step(0.1f);  // a frame in the background counts nothing
    engine.SendApplicationPause(false);
    engine.Step(0.1f);  // the frame that spans the time away counts nothing
    Run(10);
    engine.SendApplicationQuit();
    EXPECT_EQ(Saved(), 75);
    EXPECT_EQ(data->userProfile->dataPlayer.timePlaySavedInSecond, 75);
    EXPECT_NEAR(data->playTime->GetSecondsThisRun(), 75.0, 0.01);
}

TEST_F(PlayTime, APausedGameStillCountsRealTimeInTheForeground) {
    engine.SetTimeScale(0.0f);
    Run(31);
    EXPECT_EQ(Saved(), 30);
}

}  // namespace
