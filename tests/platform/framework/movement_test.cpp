/*
 * Moves a character by walking, dashing and player input and checks where it ends up and which
 * movement state it reports. The fixture puts it at the origin with a walk speed of 4 and a wall
 * to its right. Tests set a movement once and let the engine run, since the request stays in force
 * until it is replaced.
 */
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "platform/framework/CharacterDash2D.h"
#include "platform/framework/InputManager.h"

namespace ks::test {
namespace {

class MovementTest : public FrameworkFixture {
protected:
    MovementTest() {
        soldier = MakeCharacter("Soldier", {0, 0}, CharacterType::AI, Layers::Player);
        movement = soldier->FindAbility<CharacterMovement>();
        movement->SetWalkSpeed(4.0f);
        // A wall whose near face is at x = 2.
        Wall({2.5f, 0}, {1.0f, 6.0f});
        engine.Step(0.02f);
    }
    Character* soldier;
    CharacterMovement* movement;
};

TEST_F(MovementTest, WalkingIntoAWallStopsAtItsFace) {
    movement->SetMovement({1, 0});
    Run(2.0f);
    const float x = soldier->transform().position().x;
    // The centre stops 0.4 short of the face at x = 2, so x must end between 1.5 and 1.6.
    // Unblocked, 2 s at speed 4 would carry it to about 8.
    EXPECT_LE(x, 2.0f - 0.4f + 1e-3f);
    EXPECT_GT(x, 2.0f - 0.4f - 0.1f);
    EXPECT_EQ(soldier->movementState, CharacterMovementState::Walking);
    movement->SetMovement({});
    engine.Step(0.02f);
    EXPECT_EQ(soldier->movementState, CharacterMovementState::Idle);
}

TEST_F(MovementTest, ADiagonalIntoTheWallSlidesAlongItAndCanWalkAway) {
    movement->SetMovement({1, 1});
    // With the diagonal scaled to unit length, each axis gets about 2.83 units per second, so 0.8
    // s gives a y of about 2.26. The blocked x must not slow it.
    Run(0.8f);
    const Vec2 p = soldier->transform().position();
    EXPECT_LE(p.x, 1.6f + 1e-3f);
    EXPECT_GT(p.y, 2.0f);
    movement->SetMovement({-1, 0});
    Run(0.5f);
    EXPECT_LT(soldier->transform().position().x, p.x - 1.0f);
}

TEST_F(MovementTest, ADashStopsAtTheWallToo) {
    auto* dash = soldier->gameObject().AddComponent<CharacterDash2D>();
    // 10 units in 0.2 s is 1 unit per 0.02 s, as much as the wall is thick, so the wall must be
    // met along the way.
    dash->dashDistance = 10.0f;
    dash->dashDuration = 0.2f;
    dash->StartDash();
    EXPECT_EQ(soldier->movementState, CharacterMovementState::Dashing);
    Run(0.4f);
    EXPECT_LE(soldier->transform().position().x, 1.6f + 1e-3f);
    EXPECT_EQ(soldier->movementState, CharacterMovementState::Idle);
}

TEST_F(MovementTest, APlayerReadsItsInputManagerUntilScriptsTakeAuthority) {
    soldier->characterType = CharacterType::Player;
    soldier->playerID = "Player1";
    auto* input = engine.scene().CreateObject("Input")->AddComponent<InputManager>();
    // The id matches the soldier's playerID, which ties this input to it.
    input->Init("Player1");
    input->SetMovement({0, -1});
    Run(0.5f);
    EXPECT_LT(soldier->transform().position().y, -1.5f);
    // Without this, the input manager's downward movement, which is still set, would compete with
    // the script's zero movement.
    movement->SetInputAuthority(false);
    movement->SetMovement({});
    engine.Step(0.02f);  // the fixed step of this frame still used the old velocity
    const Vec2 p = soldier->transform().position();
    Run(0.5f);
    EXPECT_EQ(soldier->transform().position(), p);
}

TEST_F(MovementTest, FrozenAndPausedCharactersDoNotMove) {
    movement->SetMovement({-1, 0});
    soldier->Freeze();
    Run(0.5f);
    EXPECT_EQ(soldier->transform().position(), Vec2(0, 0));
    soldier->UnFreeze();
    // The leftward request is still set after the thaw, so the stopped time scale alone holds the
    // character in place.
    engine.SetTimeScale(0.0f);
    Run(0.5f);
    EXPECT_EQ(soldier->transform().position(), Vec2(0, 0));
}

}  // namespace
}  // namespace ks::test
