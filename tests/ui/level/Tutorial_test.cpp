#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameTestSession.h"
#include "app/scenes/GamePlayScene.h"
#include "data/profile/DataManager.h"
#include "data/profile/UserProfileController.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "map/BoxWall.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/layers/UICanvasController.h"
#include "ui/level/Tutorial_UI.h"

namespace {

// The real game-play scene on the tutorial level, with the tutorial layer shown over it.
class TutorialRun : public ::testing::Test {
protected:
    TutorialRun() : engine(std::make_unique<ks::ManualClock>(), 11) { engine.AddSystem<ks::PhysicsSystem>(); }

    Tutorial_UI* Start() {
        RegisterGamePlayScene(engine);
        SetGamePlayStartLevel(0);
        EXPECT_TRUE(engine.LoadScene("GamePlay"));
        engine.Step(kFrame);
        gm = GameManager::Instance;
        ui = UICanvasController::Instance;
        if (!gm || !ui) return nullptr;
        // A first level with the tutorial unplayed opens on the tutorial by itself.
        EXPECT_TRUE(ui->IsLayerExisted(UICanvasKey::TUTORIAL));
        auto* tutorial = dynamic_cast<Tutorial_UI*>(ui->GetLayer(UICanvasKey::TUTORIAL));
        Run(0.1f);
        return tutorial;
    }
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) engine.Step(kFrame);
    }
    std::string Text(const Tutorial_UI& t) const {
        return t.txtContent && t.txtContent->gameObject().activeSelf() ? t.txtContent->text : std::string();
    }
    bool Played() const {
        return DataManager::instance && DataManager::instance->userProfile->dataPlayer.isPlayedTutorial;
    }

    static constexpr float kFrame = 0.02f;
    ks::Engine engine;
    GameManager* gm = nullptr;
    UICanvasController* ui = nullptr;

private:
    GameTestSession session_{engine, "ks_tutorial"};
};

// The four steps in order: each touch of the cursor leads, after its delay, to the next text; box
// taps are off except while the barrel is the thing to touch; the last touch ends the tutorial.
TEST_F(TutorialRun, FourCursorTapsWalkThroughTheStepsAndOpenTheHud) {
    Tutorial_UI* t = Start();
    ASSERT_NE(t, nullptr);
    struct Step {
        const char* text;
        bool boxTaps;
        float delayAfter;
    };
    const Step steps[] = {
        {"Touch to kill the enemy", false, Tutorial_UI::kDelayAfterEnemy},
        {"Tap to blast barrels and earn more money ", true, Tutorial_UI::kDelayAfterBox},
        {"Touch to move", false, Tutorial_UI::kDelayAfterMove},
        {"Let\u2019s go", false, 0.0f},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.text);
        EXPECT_EQ(Text(*t), s.text);
        EXPECT_EQ(BoxWall::Working, s.boxTaps);
        EXPECT_TRUE(t->IsCursorShown());
        EXPECT_FALSE(Played());
        ASSERT_TRUE(t->btnCursor->Press());
        EXPECT_FALSE(t->IsCursorShown());
        Run(s.delayAfter * 0.5f);
        EXPECT_EQ(Text(*t), "") << "the next step waits for its delay";
        // The next step shows after its delay, the moving one once the barrel is down.
        Run(s.delayAfter * 0.5f + 0.1f);
        for (int frame = 0; frame < 300 && Text(*t).empty() && !Played(); ++frame) Run(kFrame);
    }
    Run(1.0f);
    EXPECT_TRUE(Played());
    EXPECT_TRUE(BoxWall::Working);
    EXPECT_FALSE(ui->IsLayerExisted(UICanvasKey::TUTORIAL));
    EXPECT_EQ(ui->GetLastShownLayer(), UICanvasKey::INGAME);
}

// The barrel step points at the box on the marker "Tut2", not merely at the nearest box.
TEST_F(TutorialRun, TheBarrelStepChoosesTheBoxNearestTheMarker) {
    Tutorial_UI* t = Start();
    ASSERT_NE(t, nullptr);
    t->btnCursor->Press();
    Run(Tutorial_UI::kDelayAfterEnemy + 0.1f);
    ASSERT_TRUE(t->transfBoxToShoot);
    const ks::Transform* marker = gm->currentLevel->transform().Find(Tutorial_UI::kMarkerBox);
    ASSERT_NE(marker, nullptr);
    EXPECT_LT(ks::Vec2::Distance(t->transfBoxToShoot->position(), marker->position()), 0.5f);
    EXPECT_NE(t->transfBoxToShoot->gameObject().GetComponent<BoxWall>(), nullptr);
}

// A skip at any step ends the tutorial for good: no delayed step comes back to turn box taps off.
TEST_F(TutorialRun, SkipAtEachStepLeavesBoxTapsOnAndNothingPending) {
    for (int taps = 0; taps < 4; ++taps) {
        SCOPED_TRACE(taps);
        Tutorial_UI* t = Start();
        ASSERT_NE(t, nullptr);
        for (int i = 0; i < taps; ++i) {
            t->btnCursor->Press();
            // Skip in the middle of the wait before the next step, where a late step would fire.
            Run(i + 1 == taps ? 0.5f : 4.1f);
        }
        ASSERT_TRUE(t->btnSkip->Press());
        Run(5.0f);
        EXPECT_TRUE(BoxWall::Working);
        EXPECT_TRUE(Played());
        EXPECT_FALSE(ui->IsLayerExisted(UICanvasKey::TUTORIAL));
        EXPECT_EQ(ui->GetLastShownLayer(), UICanvasKey::INGAME);
        engine.scene().DestroyNonPersistent();
        engine.Step(0.0f);
        DataManager::instance->userProfile->dataPlayer.isPlayedTutorial = false;
    }
}

// A tutorial level that ends early (its layer goes with the scene) gives box taps back.
TEST_F(TutorialRun, TheLayerGoingAwayMidStepGivesBoxTapsBack) {
    Tutorial_UI* t = Start();
    ASSERT_NE(t, nullptr);
    ASSERT_FALSE(BoxWall::Working);
    engine.scene().Destroy(&t->gameObject());
    engine.Step(kFrame);
    EXPECT_TRUE(BoxWall::Working);
    EXPECT_FALSE(Played()) << "leaving early shows the tutorial again next time";
}

// A level without the markers skips the barrel and moving steps instead of pointing at nothing;
// the last step, with nobody left to point at (the first enemy is down and no walk brought the
// next), ends the tutorial.
TEST_F(TutorialRun, MissingMarkersSkipTheirStepsAndTheLastStepFinishes) {
    Tutorial_UI* t = Start();
    ASSERT_NE(t, nullptr);
    for (const char* name : {Tutorial_UI::kMarkerBox, Tutorial_UI::kMarkerMove})
        if (ks::Transform* m = gm->currentLevel->transform().Find(name))
            engine.scene().Destroy(&m->gameObject());
    engine.Step(kFrame);
    t->btnCursor->Press();
    Run(Tutorial_UI::kDelayAfterEnemy + 0.1f);
    EXPECT_EQ(t->stepTutorial, StepTutorial::Tutorial_LastMove);
    EXPECT_FALSE(t->transfBoxToShoot);
    EXPECT_TRUE(gm->listCurrentEnemy.empty());
    EXPECT_TRUE(Played());
    EXPECT_TRUE(BoxWall::Working);
    EXPECT_EQ(ui->GetLastShownLayer(), UICanvasKey::INGAME);
}

}  // namespace
