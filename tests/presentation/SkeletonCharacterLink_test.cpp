/*
 * Checks a character drawn by a skeleton renderer, from the character's movement and condition
 * down to the animation tracks. The fixture places the character on a root object and the
 * renderer, controller and link on a child model, then steps the engine with the animation system
 * in it. Tests either set the character's state or ask the controller for an attack or a look, let
 * some frames pass, and read the controller's state and the tracks. Between them they fix which
 * animations the body's state may replace and which it must leave to finish.
 */
#include "presentation/SkeletonCharacterLink.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/SkeletonLoader.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/core/Engine.h"
#include "platform/framework/Character.h"
#include "presentation/SkeletonAnimationController.h"

namespace {

using State = SkeletonAnimationController::SkeletonAnimationState;

// One bone; every animation lasts 0.6 s.
constexpr const char* kSkeleton = R"({
  "name": "test", "bones": [{"name": "root"}], "slots": [], "skins": {"default": {}},
  "animations": {
    "idle_start": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.6, "angle": 0}]}}},
    "idle": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.6, "angle": 0}]}}},
    "attack_pistol": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.6, "angle": 0}]}}},
    "walk": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.6, "angle": 0}]}}},
    "walk_legs": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.6, "angle": 0}]}}},
    "look": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.6, "angle": 0}]}}},
    "die": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.6, "angle": 0}]}}}
  }})";

// A character whose body carries a skeleton renderer, the controller and the link, with the
// animation system stepping the renderer as the game does.
class DrawnCharacter : public ::testing::Test {
protected:
    DrawnCharacter() : engine(std::make_unique<ks::ManualClock>(), 5) {
        // The system is what advances the renderer's animation, so without it the tracks would
        // stay at time zero.
        engine.AddSystem<ks::AnimationSystem>(engine);
        ks::SkeletonLoadResult r = ks::SkeletonLoader::Parse(kSkeleton, "test.json");
        EXPECT_TRUE(r.Ok()) << r.error;
        ks::GameObject* root = engine.scene().CreateObject("Soldier");
        character = root->AddComponent<ks::Character>();
        ks::GameObject* model = engine.scene().CreateObject("Model", &root->transform());
        renderer = model->AddComponent<ks::SkeletonRenderer>();
        renderer->SetSkeletonData(r.data);
        ctrl = model->AddComponent<SkeletonAnimationController>();
        ctrl->dataAnimation = CharacterDataAnim::HumanNames(r.data);
        model->AddComponent<SkeletonCharacterLink>();
        // The fixture never assigns the controller's skeletonAnimation; this zero-length frame
        // lets the components connect before a test begins, without moving an animation on.
        engine.Step(0.0f);
    }
    std::string Track(int t) {
        // Reads through the renderer, not the controller, so the tests see what is really drawn.
        auto e = renderer->GetAnimation()->GetState().GetCurrent(t);
        return e ? e->GetAnimationName() : "";
    }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / 0.01f + 0.5f); i < n; ++i) engine.Step(0.01f);
    }

    ks::Engine engine;
    ks::Character* character = nullptr;
    ks::SkeletonRenderer* renderer = nullptr;
    SkeletonAnimationController* ctrl = nullptr;
};

TEST_F(DrawnCharacter, ControllerPlaysTheRenderersSkeletonAndStepsItOnce) {
    ASSERT_EQ(ctrl->skeletonAnimation, renderer->GetAnimation());
    ctrl->SetTimeShoot(0.6f);
    ctrl->SetState(State::ATTACK, false);
    ASSERT_NE(ctrl->Atk_entry, nullptr);
    // Stepped twice a frame, the attack would be over at 0.3 s.
    Run(0.4f);
    EXPECT_EQ(ctrl->currentState, State::ATTACK);
    EXPECT_NE(ctrl->Atk_entry, nullptr);
    // That makes 0.7 s in all, past the 0.6 s attack, so the entry must have been let go.
    Run(0.3f);
    EXPECT_EQ(ctrl->Atk_entry, nullptr);
}

TEST_F(DrawnCharacter, BodyShowsWalkingStandingFallingAndComingBack) {
    character->movementState = ks::CharacterMovementState::Walking;
    Run(0.05f);
    EXPECT_EQ(ctrl->currentState, State::WALK);
    EXPECT_EQ(Track(1), "walk_legs");
    character->movementState = ks::CharacterMovementState::Idle;
    // Five frames are enough for the link to pass the new state on; the legs' track must be
    // emptied along with the change to idle.
    Run(0.05f);
    EXPECT_EQ(ctrl->currentState, State::IDLE);
    EXPECT_EQ(Track(1), "");
    character->conditionState = ks::CharacterCondition::Dead;
    Run(0.05f);
    EXPECT_EQ(Track(0), "die");
    // Movement is still Idle from before the death, so recovering must lead back to the idle state
    // and not leave the body in "die".
    character->conditionState = ks::CharacterCondition::Normal;
    Run(0.05f);
    EXPECT_EQ(ctrl->currentState, State::IDLE);
}

TEST_F(DrawnCharacter, AttackAndLookAreNotCutShortByStandingAndAttackNotByWalking) {
    ctrl->SetTimeShoot(0.6f);
    ctrl->SetState(State::ATTACK, false);
    character->movementState = ks::CharacterMovementState::Walking;
    Run(0.2f);
    EXPECT_EQ(ctrl->currentState, State::ATTACK);
    // The attack ends at 0.6 s and this run reaches 0.7 s, so the walk that was held back since
    // the start now takes over.
    Run(0.5f);
    EXPECT_EQ(ctrl->currentState, State::WALK);
    character->movementState = ks::CharacterMovementState::Idle;
    ctrl->SetState(State::LOOK, true);
    // Only a third of the 0.6 s look has played, with the character standing; a link that forced
    // idle would have replaced it by now.
    Run(0.2f);
    EXPECT_EQ(ctrl->currentState, State::LOOK);
}

}  // namespace
