/*
 * Covers how a character's model is turned: toward its movement, toward a target, to a fixed
 * angle, and in the up-and-down search sweep of a guard. Tests set a mode or start a turn, step
 * frames and read the model's angle. ProbeTest adds walls and a vision radius to check which way a
 * guard turns when it looks for open space. Where angles may cross zero, they are compared by
 * their shortest difference.
 */
#include "combat/CharacterRotation2D.h"

#include <algorithm>

#include "CombatFixture.h"
#include "combat/RotationMath.h"
#include "level/GameManager.h"
#include "platform/framework/ConeOfVision2D.h"

namespace combat_test {
namespace {

using Modes = CharacterRotation2D::RotationModes;
using Speeds = CharacterRotation2D::RotationSpeeds;

class RotationTest : public CombatFixture {
protected:
    CharacterRotation2D* WithRotation(ks::Character* c) {
        auto* r = c->gameObject().AddComponent<CharacterRotation2D>();
        r->RotateToTarget = 12.0f;
        r->RotateToFaceMovementDirectionSpeed = 12.0f;
        return r;
    }
    // Reads the model child, since that is what turns, and wraps the angle so that -90 reads as
    // 270.
    float Facing(ks::Character* c) { return ks::WrapAngle360(c->modelObject().transform().rotation()); }
    // A game manager whose player is `player` (target choice of enemies without a target).
    void MakeGameManager(ks::Character* player) {
        auto* gm = engine.scene().CreateObject("GameManager")->AddComponent<GameManager>();
        gm->mainCharacter = player;
    }
};

TEST_F(RotationTest, InstantMovementFacingKeepsTheFacingWhenStopping) {
    ks::Character* c = MakeCharacter("Walker", {0, 0}, ks::CharacterType::Player);
    CharacterRotation2D* r = WithRotation(c);
    r->SetMovementRotationSpeed(Speeds::Instant);
    r->SwitchRotationType(Modes::MovementDirection);
    auto* move = c->FindAbility<ks::CharacterMovement>();
    move->SetMovement({0, 1});
    Run(0.2f);
    EXPECT_NEAR(Facing(c), 90.0f, 0.01f);
    // Zero movement has no direction of its own; taking an angle from it would snap the model from
    // 90 back to 0.
    move->SetMovement({});
    Run(0.5f);
    EXPECT_NEAR(Facing(c), 90.0f, 0.01f);
    EXPECT_NEAR(r->ModelDirection.y, 1.0f, 1e-4f);
}

// The authored target speed turns a soldier a quarter turn onto its target in well under a second.
TEST_F(RotationTest, SmoothTargetTurnArrivesQuickly) {
    ks::Character* c = MakeCharacter("Soldier", {0, 0}, ks::CharacterType::Player);
    ks::Character* enemy = MakeCharacter("Enemy", {0, 4}, ks::CharacterType::AI);
    CharacterRotation2D* r = WithRotation(c);
    r->SwitchRotationType(Modes::TargetPosition);
    c->target = &enemy->gameObject();
    Run(0.1f);
    // An instant turn would already be facing after these 5 frames, so this check proves the turn
    // is gradual.
    EXPECT_FALSE(r->IsFacing());
    Run(0.3f);
    EXPECT_TRUE(r->IsFacing());
    EXPECT_NEAR(Facing(c), 90.0f, 3.0f);
}

TEST_F(RotationTest, FacingCountsAcrossTheZeroAngle) {
    ks::Character* c = MakeCharacter("Soldier", {0, 0}, ks::CharacterType::Player);
    // A rise of 0.087 over 5 units puts the enemy at about 1 degree.
    ks::Character* enemy = MakeCharacter("Enemy", {5, 0.087f}, ks::CharacterType::AI);
    CharacterRotation2D* r = WithRotation(c);
    r->SetMovementRotationSpeed(Speeds::Instant);
    c->modelObject().transform().SetRotation(-1.0f);
    r->SwitchRotationType(Modes::TargetPosition);
    c->target = &enemy->gameObject();
    Frames(1);
    r->SetMovementRotationSpeed(Speeds::Smooth);
    // With no turning speed the model stays at the 359 set below while the target angle is about
    // 1. A plain subtraction would make them 358 degrees apart.
    r->RotateToTarget = 0.0f;
    r->RotateFixAngle(359.0f);
    Frames(1);
    EXPECT_TRUE(r->IsFacing()) << "359 and 1 degrees are two degrees apart";
}

TEST_F(RotationTest, EnemyWithoutBrainTargetFacesThePlayer) {
    ks::Character* player = MakeCharacter("Player", {-3, 0}, ks::CharacterType::Player);
    ks::Character* enemy = MakeCharacter("Enemy", {0, 0}, ks::CharacterType::AI);
    MakeGameManager(player);
    CharacterRotation2D* r = WithRotation(enemy);
    r->SetMovementRotationSpeed(Speeds::Instant);
    // The enemy's own target is left unset, so the angle of 180 can only come from the player
    // standing to its west.
    r->SwitchRotationType(Modes::TargetPosition);
    Run(0.1f);
    EXPECT_NEAR(Facing(enemy), 180.0f, 0.01f);
    EXPECT_TRUE(r->IsFacing());
}

TEST_F(RotationTest, LimitsAreHalfTheSearchAngleEachSide) {
    ks::Character* c = MakeCharacter("Guard", {0, 0}, ks::CharacterType::AI);
    CharacterRotation2D* r = WithRotation(c);
    Frames(1);
    struct Case {
        float facing, up, down;
    };
    // Half the search angle is 45. The upper limit is not wrapped, so 350 gives 395, while the
    // lower one is: 10 - 45 = -35 becomes 325.
    for (const Case& k : {Case{10, 55, 325}, Case{350, 395, 305}, Case{90, 135, 45}}) {
        r->RotateFixAngle(k.facing);
        r->SetUpLimited();
        EXPECT_NEAR(r->LimitAngleUp, k.up, 1e-3f) << "facing " << k.facing;
        EXPECT_NEAR(r->LimitAngleDown, k.down, 1e-3f) << "facing " << k.facing;
    }
}

TEST_F(RotationTest, SweepGoesUpThenDownAndEnds) {
    ks::Character* c = MakeCharacter("Guard", {0, 0}, ks::CharacterType::AI);
    CharacterRotation2D* r = WithRotation(c);
    Frames(1);
    r->RotateFixAngle(10.0f);
    // The limits are taken from the current facing, so this must come after the turn to 10 and
    // before the sweep starts.
    r->SetUpLimited();
    r->CallRotateAngle(false);
    EXPECT_TRUE(r->IsSearching());
    float highest = 10.0f, lowest = 10.0f;
    // The cap of 1000 frames, 20 s, makes a sweep that never ends fail the mode check below
    // instead of hanging the test.
    for (int i = 0; i < 1000 && r->RotationMode == Modes::Free; ++i) {
        Frames(1);
        // Measured from zero with a sign, so 325 counts as -35; unsigned, it would be taken for
        // the highest angle.
        const float signedFacing = ks::DeltaAngle(0.0f, Facing(c));
        highest = std::max(highest, signedFacing);
        lowest = std::min(lowest, signedFacing);
    }
    EXPECT_EQ(r->RotationMode, Modes::MovementDirection);
    EXPECT_FALSE(r->IsSearching());
    EXPECT_NEAR(highest, 55.0f, 1.0f);
    EXPECT_NEAR(lowest, -35.0f, 1.0f);
}

TEST_F(RotationTest, FixedAngleTurnArrivesAndStops) {
    ks::Character* c = MakeCharacter("Guard", {0, 0}, ks::CharacterType::AI);
    CharacterRotation2D* r = WithRotation(c);
    Frames(1);
    r->_newAngle = 200.0f;
    r->RotationMode = Modes::Angle;
    Run(2.0f);
    // Arrival switches the mode to None, and the further half second shows that the model does not
    // drift afterwards.
    EXPECT_EQ(r->RotationMode, Modes::None);
    EXPECT_NEAR(Facing(c), 200.0f, 0.2f);
    Run(0.5f);
    EXPECT_NEAR(Facing(c), 200.0f, 0.2f) << "None keeps the facing";
}

class ProbeTest : public RotationTest {
protected:
    // A guard at the origin seeing 5 units, the player to the east.
    void SetUp() override {
        player = MakeCharacter("Player", {3, 0}, ks::CharacterType::Player);
        guard = MakeCharacter("Guard", {0, 0}, ks::CharacterType::AI);
        guard->gameObject().AddComponent<ks::ConeOfVision2D>()->visionRadius = 5.0f;
        MakeGameManager(player);
        rotation = WithRotation(guard);
        // Test walls lie on this layer, so the guard's probing can see them.
        rotation->ObstacleMask = ks::LayerMask::FromLayer(ks::Layers::Obstacle);
    }
    ks::Character* player = nullptr;
    ks::Character* guard = nullptr;
    CharacterRotation2D* rotation = nullptr;
};

TEST_F(ProbeTest, CorridorOpenToTheWestTurnsWest) {
    Wall({0, 1.5f}, {20, 1});
    Wall({0, -1.5f}, {20, 1});
    // This block closes the corridor one unit east of the guard, while the west stays open beyond
    // the vision radius of 5.
    Wall({1.5f, 0}, {1, 2});
    Frames(1);
    rotation->CallRotateAngle(true);
    Run(3.0f);
    // After choosing west the guard sweeps 45 degrees to either side, so at this moment it may
    // face anywhere from 135 to 225; the extra degree is slack. The sweep may also have ended,
    // hence the two modes accepted below.
    EXPECT_NEAR(RotationMath::Between(Facing(guard), 180.0f), 0.0f, 46.0f);
    EXPECT_TRUE(rotation->RotationMode == Modes::Free || rotation->RotationMode == Modes::MovementDirection);
}

TEST_F(ProbeTest, ClosedRoomTurnsToTheFarthestWall) {
    Wall({0, 1.5f}, {10, 1});
    Wall({0, -1.5f}, {10, 1});
    Wall({1.5f, 0}, {1, 2});
    // The near face of the west wall is 4 units away, within the vision radius, so no direction is
    // free and the longest view has to win. The other walls are 1 unit away.
    Wall({-4.5f, 0}, {1, 2});
    Frames(1);
    const float chosen = rotation->ProbeFreeDirection();
    // The farthest visible point is the corner at (-4, 1), about 14 degrees off west and 4.1 units
    // away, so the answer need not be exactly 180.
    EXPECT_LT(RotationMath::Between(chosen, 180.0f), 20.0f);
}

}  // namespace
}  // namespace combat_test
