/*
 * Runs the soldier's move-or-shoot ability together with its rotation, weapon, range ring and
 * route walking. Enemies enter the game manager's living list, frames are stepped, and the tests
 * then read the soldier's target, the ability's mode, the ring's state and a count of spawned
 * bullets. Standing should lead to a target and shots, walking to a visible ring and neither of
 * those.
 */
#include "combat/CharacterKorvaneSoldier.h"

#include "CombatFixture.h"
#include "combat/CharacterRotation2D.h"
#include "combat/DrawCircleBySprite.h"
#include "combat/RangeWeapon.h"
#include "level/GameManager.h"
#include "map/CharacterPathfinder2D.h"

namespace combat_test {
namespace {

using Modes = CharacterRotation2D::RotationModes;

// A soldier with rotation, range ring and the move-or-shoot ability, a game manager that knows it,
// and enemies added to the living list.
class SoldierTest : public CombatFixture {
protected:
    void SetUp() override {
        gm = engine.scene().CreateObject("GameManager")->AddComponent<GameManager>();
        gm->layerMaskAllObstacle = ks::LayerMask::FromLayer(ks::Layers::Obstacle);
        // Both masks hold the layer that Wall puts its objects on, so a test wall counts as an
        // obstacle under either.
        gm->layerMaskObstacleNotCountBox = gm->layerMaskAllObstacle;
        gm->objectPoolManager = pools;
        gm->dataResourceInGame = resources;
        soldier = MakeCharacter("Soldier", {0, 0}, ks::CharacterType::Player);
        ks::GameObject& o = soldier->gameObject();
        auto* r = o.AddComponent<CharacterRotation2D>();
        r->RotateToTarget = 12.0f;
        // The ring is a child of the soldier, which is why its size is checked as a local scale.
        ring = engine.scene().CreateObject("Ring", &o.transform());
        ring->SetActive(false);
        circle = o.AddComponent<DrawCircleBySprite>();
        circle->objectCircle = ring;
        o.AddComponent<CharacterKorvaneSoldier>();
        soldier->FindAbility<ks::CharacterHandleWeapon>()->initialWeapon = resources.listWeapon[0];
        // The manager's start sets up a player of its own (none here); ours replaces it afterwards.
        Frames(1);
        gm->mainCharacter = soldier;
        RecordShots();
    }
    // MakeCharacter does not tell the game manager about the new character, so an enemy is put on
    // the living list here.
    ks::Character* Enemy(ks::Vec2 at) {
        ks::Character* e = MakeCharacter("Enemy", at, ks::CharacterType::AI);
        gm->AddLivingEnemy(*e);
        return e;
    }
    // Assigning replaces the pool's spawn action with a counter. SetUp does this last, so the
    // count starts after the setup frame.
    void RecordShots() {
        pools->actionSpawnBullet = [this](ks::Transform&) { ++shots; };
    }
    CharacterKorvaneSoldier* ability() { return soldier->FindAbility<CharacterKorvaneSoldier>(); }
    CharacterRotation2D* rotation() { return soldier->FindAbility<CharacterRotation2D>(); }

    GameManager* gm = nullptr;
    ks::Character* soldier = nullptr;
    ks::GameObject* ring = nullptr;
    DrawCircleBySprite* circle = nullptr;
    int shots = 0;
};

TEST_F(SoldierTest, StandingSoldierTargetsAndShootsTheEnemyInRange) {
    // GunStat has a range of 6, so the enemy at 4 can be targeted and the one at 9 cannot.
    ks::Character* enemy = Enemy({0, 4});
    Enemy({0, 9});  // out of range
    Run(0.5f);
    EXPECT_EQ(soldier->target.Get(), &enemy->gameObject());
    EXPECT_EQ(ability()->currentMode, Modes::TargetPosition);
    EXPECT_TRUE(rotation()->IsFacing());
    EXPECT_GT(shots, 0);
    Run(3.0f);
    EXPECT_LT(enemy->health()->currentHealth, 100);
}

TEST_F(SoldierTest, NoTargetThroughAWall) {
    // The wall covers y from 1.75 to 2.25, across the straight line to the enemy. At distance 4
    // the enemy is within range, so the wall alone must prevent the target.
    Wall({0, 2}, {4, 0.5f});
    ks::Character* enemy = Enemy({0, 4});
    Run(1.0f);
    EXPECT_EQ(soldier->target.Get(), nullptr);
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(enemy->health()->currentHealth, 100);
}

TEST_F(SoldierTest, WalkingShowsTheRingAndDropsTheTarget) {
    Enemy({3, 0});
    Run(0.3f);
    // Stops the test if there was no target to begin with, as the null check after walking would
    // then prove nothing.
    ASSERT_NE(soldier->target.Get(), nullptr);
    EXPECT_FALSE(ring->activeSelf());
    soldier->FindAbility<ks::CharacterMovement>()->SetMovement({0, 1});
    Run(0.2f);
    EXPECT_EQ(ability()->currentMode, Modes::MovementDirection);
    EXPECT_EQ(rotation()->RotationMode, Modes::MovementDirection);
    EXPECT_EQ(soldier->target.Get(), nullptr);
    EXPECT_TRUE(ring->activeSelf());
    // Counted once the walk is under way, so shots fired while standing do not disturb the
    // comparison.
    const int shotsWhileWalking = shots;
    Run(0.5f);
    EXPECT_EQ(shots, shotsWhileWalking) << "no shot while walking";
    soldier->FindAbility<ks::CharacterMovement>()->SetMovement({});
    Run(0.5f);
    EXPECT_EQ(ability()->currentMode, Modes::TargetPosition);
    EXPECT_FALSE(ring->activeSelf());
    EXPECT_NE(soldier->target.Get(), nullptr) << "the next stop picks the nearest enemy again";
}

TEST_F(SoldierTest, RangeRingFollowsTheStatsHoweverOftenApplied) {
    ring->transform().SetLocalScale({0.5f, 0.5f});
    CharacterStat s = GunStat();
    s.range = 4.0f;
    // The stats are applied twice to catch a scale that builds on itself: 0.5 * 4 is 2, but
    // scaling that result again would give 8.
    for (int i = 0; i < 2; ++i) {
        soldier->SetStats(s);
        soldier->NotifyStatsChanged();
    }
    EXPECT_FLOAT_EQ(circle->radius, 4.0f);
    EXPECT_FLOAT_EQ(ring->transform().localScale().x, 2.0f);
    EXPECT_FALSE(circle->isActive);
}

TEST_F(SoldierTest, JoystickIdleDoesNotCancelAWalkAlongARoute) {
    auto* route = soldier->gameObject().AddComponent<CharacterPathfinder2D>();
    Frames(1);
    soldier->movementType = ks::MovementType::PathFinding;
    route->Waypoints = std::vector<Toolbox::Point3>{{0.0f, 0.0f, 0.0f}, {0.0f, 6.0f, 0.0f}};
    // Waypoint 0 is where the soldier already stands, so the walk heads for waypoint 1, six units
    // up.
    route->NextWaypointIndex = 1;
    route->IsMoving = true;
    for (int i = 0; i < 25; ++i) {
        // An idle stick reports zero input each frame, here for 25 frames or 0.5 s, and the route
        // must survive it. The later input of (1, 0) is a real push, which ends the route and
        // hands movement to the joystick.
        ability()->SetJoystickInput({});
        Frames(1);
    }
    EXPECT_TRUE(route->IsMoving);
    EXPECT_GT(soldier->transform().position().y, 0.5f) << "the soldier kept walking its route";
    ability()->SetJoystickInput({1, 0});
    Frames(2);
    EXPECT_FALSE(route->IsMoving);
    EXPECT_EQ(soldier->movementType, ks::MovementType::JoyStick);
}

}  // namespace
}  // namespace combat_test
