/*
 * Tests the ninja's disguise and its talon phase, each on a single ninja in a small level. Both
 * fixtures start the level first, since that registers the template the ninja is made from, and
 * then keep pointers to its skill and to the parts that skill steers. The ninja comes with its
 * first change put off by 1000 s, so a test starts one by calling SetCamo or by setting
 * CountDownTimer, and stepping the level carries it through.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "NinjaFixture.h"
#include "ai/ninja/NinjaSkill_Camo.h"
#include "ai/ninja/NinjaSkill_talon.h"
#include "combat/CharacterRotation2D.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterController2D.h"
#include "platform/framework/CharacterMovement.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace ninja_test {
namespace {

using SKILL = AIActionNinja::SKILL;

class NinjaCamo : public NinjaFixture {
protected:
    void SetUp() override {
        StartNinjaLevel();
        ninja = Ninja(SKILL::CAMO);
        camo = Skill<NinjaSkill_Camo>(ninja);
        rotation = ninja->FindAbility<CharacterRotation2D>();
        ASSERT_NE(rotation, nullptr);
    }
    ks::Character* ninja = nullptr;
    NinjaSkill_Camo* camo = nullptr;
    CharacterRotation2D* rotation = nullptr;
};

TEST_F(NinjaCamo, DisguiseComesAfterThePuffAndARepeatedRequestChangesNothing) {
    camo->SetCamo(true);
    // The second request comes while the first is still waiting out its 0.2 s, so the single puff
    // shows that a pending change is not started twice.
    camo->SetCamo(true);
    EXPECT_EQ(ActiveSmokes(), 1);
    EXPECT_FALSE(camo->IsCamo());
    EXPECT_TRUE(Action(ninja)->IsCanTarget());
    Run(0.25f);
    ASSERT_TRUE(camo->IsCamo());
    EXPECT_FALSE(Action(ninja)->IsCanTarget());
    EXPECT_FALSE(ninja->modelObject().activeSelf());
    ks::SpriteRenderer* box = camo->AmoCover.Get();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->gameObject().activeSelf());
    EXPECT_EQ(box->gameObject().transform().position(), ninja->transform().position());
    const auto& boxes = resources.listImageBox;
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), box->sprite), boxes.end()) << box->sprite;
    // Asked again while it is on: no second puff, no flicker.
    Run(1.0f);
    camo->SetCamo(true);
    EXPECT_EQ(ActiveSmokes(), 0);
    EXPECT_TRUE(camo->IsCamo());
}

TEST_F(NinjaCamo, BrainTargetDropsTheDisguise) {
    camo->SetCamo(true);
    Run(0.25f);
    ASSERT_TRUE(camo->IsCamo());
    ninja->brain()->target = &Player()->gameObject();  // a troop call, or the player seen
    Step();
    EXPECT_FALSE(camo->wantsCamo());
    Run(0.25f);
    EXPECT_FALSE(camo->IsCamo());
    EXPECT_TRUE(Action(ninja)->IsCanTarget());
    EXPECT_TRUE(ninja->modelObject().activeSelf());
    EXPECT_FALSE(camo->AmoCover->gameObject().activeSelf());
}

TEST_F(NinjaCamo, SearchRunsOutIntoADisguiseThatEndsTheSearch) {
    // The count of 0.3 s has 0.1 s left after the first run and is spent by 0.5 s. The disguise,
    // with its LifeTime of 1 s, is over by 1.7 s, and the count is then back near TimeOut, 3 s.
    camo->LifeTime = 1.0f;
    camo->TimeOut = 3.0f;
    camo->CountDownTimer = 0.3f;
    rotation->SetUpLimited();
    rotation->CallRotateAngle(false);
    Run(0.2f);
    EXPECT_FALSE(camo->wantsCamo());  // still counting
    Run(0.3f);
    ASSERT_TRUE(camo->wantsCamo());
    EXPECT_EQ(rotation->RotationMode, CharacterRotation2D::RotationModes::None);
    EXPECT_TRUE(rotation->IsSearching());  // standing still as a box, the search goes on
    Run(1.2f);
    EXPECT_FALSE(camo->wantsCamo());
    EXPECT_FALSE(rotation->IsSearching());
    EXPECT_NEAR(camo->CountDownTimer, 3.0f, 0.3f);
}

TEST_F(NinjaCamo, NoSearchNoDisguise) {
    // A spent count is not enough: nothing here starts the search that CallRotateAngle starts in
    // the test above.
    camo->CountDownTimer = 0.0f;
    Run(1.0f);
    EXPECT_FALSE(camo->wantsCamo());
    EXPECT_TRUE(Action(ninja)->IsCanTarget());
}

class NinjaTalon : public NinjaFixture {
protected:
    void SetUp() override {
        StartNinjaLevel();
        ninja = Ninja(SKILL::TALON, {0, 3});
        talon = Skill<NinjaSkill_talon>(ninja);
        finder = ninja->gameObject().GetComponent<CharacterPathfinder2D>();
        ninja->movementType = ks::MovementType::PathFinding;
        ninja->FindAbility<ks::CharacterMovement>()->SetWalkSpeed(3.0f);
    }
    // Writes the route straight into the pathfinder, with no path search, so the last point given
    // is the end the talon phase heads for. Index 0 makes the first point the next one.
    void Route(std::vector<ks::Vec2> points) {
        finder->Waypoints = std::vector<Toolbox::Point3>{};
        for (ks::Vec2 p : points) finder->Waypoints->emplace_back(p);
        finder->NextWaypointIndex = 0;
    }
    ks::GameObject* Wall(ks::Vec2 at, int layer) {
        ks::GameObject* o = engine.scene().CreateObject("Wall");
        o->layer = layer;
        o->transform().SetPosition(at);
        o->AddComponent<ks::BoxCollider2D>()->SetSize({1, 1});
        physics->SyncTransforms();
        return o;
    }
    ks::LayerMask Mask() { return ninja->controller()->obstacleMask; }
    // Gives -1 without a skeleton, outside the range of an alpha, so a check fails instead of
    // reading null.
    float Alpha() { return talon->Anim ? talon->Anim->GetAlpha() : -1.0f; }

    ks::Character* ninja = nullptr;
    NinjaSkill_talon* talon = nullptr;
    CharacterPathfinder2D* finder = nullptr;
};

TEST_F(NinjaTalon, PhaseGoesStraightForTheRouteEndThroughObstaclesAndBoxesOnly) {
    Route({{1, 3}, {8, 3}});
    talon->CountDownTimer = 0.0f;
    Step(0.02f);
    ASSERT_TRUE(talon->IsTalon());
    // IsTalon is true after one step, but the rest of the change follows after a delay, which 0.25
    // s outlasts. The offset from the start to the route's end is 8 long, so an input of length 1
    // must have been normalised.
    Run(0.25f, 0.02f);
    EXPECT_EQ(ninja->movementType, ks::MovementType::JoyStick);
    const ks::Vec2 input = ninja->FindAbility<ks::CharacterMovement>()->movementInput();
    EXPECT_NEAR(input.Length(), 1.0f, 1e-4f);  // a unit direction, not the raw offset
    EXPECT_NEAR(input.x, 1.0f, 1e-3f);
    EXPECT_FALSE(Mask().Contains(ks::Layers::Obstacle));
    EXPECT_FALSE(Mask().Contains(ks::Layers::Box));
    EXPECT_TRUE(Mask().Contains(ks::Layers::WallBoundSide));
    EXPECT_FLOAT_EQ(Alpha(), NinjaSkill_talon::kTalonAlpha);
}

TEST_F(NinjaTalon, WalksThroughAWallButNotThroughTheWindowSide) {
    Wall({2, 3}, ks::Layers::Obstacle);
    Wall({6, 3}, ks::Layers::WallBoundSide);
    Route({{1, 3}, {9, 3}});
    // At 3 units a second the ninja could cover 9 units in 3 s. The obstacle spans x from 1.5 to
    // 2.5 and the side wall begins at 5.5, so stopping between them shows which one held it. The
    // long LifeTime keeps the phase from ending on the way.
    talon->LifeTime = 100.0f;
    talon->CountDownTimer = 0.0f;
    Run(3.0f, 0.02f);
    const float x = ninja->transform().position().x;
    EXPECT_GT(x, 3.0f);                                             // past the obstacle
    EXPECT_LT(x, 6.0f - 0.5f - ninja->GetSizeCharacter() + 0.05f);  // held by the side wall
}

TEST_F(NinjaTalon, RouteEmptiedBeforeTheDelayedChangeLeavesTheNinjaAsItWas) {
    Route({{1, 3}, {8, 3}});
    const ks::LayerMask before = Mask();
    talon->CountDownTimer = 0.0f;
    Step(0.02f);
    ASSERT_TRUE(talon->IsTalon());
    // Falls between the start of the phase and its delayed change, which then finds no route and
    // must call the phase off.
    finder->Waypoints = std::vector<Toolbox::Point3>{};  // the chase gave up meanwhile
    finder->NextWaypointIndex = -1;
    Run(0.3f, 0.02f);
    EXPECT_FALSE(talon->IsTalon());
    EXPECT_EQ(Mask(), before);
    EXPECT_EQ(ninja->FindAbility<ks::CharacterMovement>()->movementInput(), (ks::Vec2{0, 0}));
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(NinjaTalon, PhaseEndingInsideAWallWaitsUntilTheNinjaIsOut) {
    Route({{1, 3}, {8, 3}});
    talon->LifeTime = 0.3f;
    talon->TimeOut = 100.0f;
    talon->CountDownTimer = 0.0f;
    Run(0.25f, 0.02f);
    ASSERT_TRUE(talon->IsTalon());
    // The box reaches from 0.2 behind the ninja's centre to 0.8 ahead of it, so the ninja stands
    // in it from the start. The TimeOut of 100 s keeps a second phase from being taken for the
    // first.
    ks::GameObject* wall = Wall(ninja->transform().position() + ks::Vec2{0.3f, 0}, ks::Layers::Box);
    wall->tag = "BoxWall";
    Run(0.3f, 0.02f);
    // Inside the box when its time ran out: still passing through.
    EXPECT_TRUE(talon->IsTalon());
    EXPECT_TRUE(talon->IsOnObject());
    EXPECT_FALSE(Mask().Contains(ks::Layers::Box));
    engine.scene().Destroy(wall);
    Run(0.1f, 0.02f);
    EXPECT_FALSE(talon->IsTalon());
    EXPECT_TRUE(Mask().Contains(ks::Layers::Box));
    EXPECT_TRUE(Mask().Contains(ks::Layers::Obstacle));
}

TEST_F(NinjaTalon, StopsNearTheRouteEnd) {
    Route({{0.2f, 3}});
    talon->LifeTime = 100.0f;
    talon->CountDownTimer = 0.0f;
    // Set by hand, so that false below means it was cleared. The route ends only 0.2 from the
    // start, and the phase must still be on, or the zero input could just mean that it was over.
    finder->IsMoving = true;
    Run(0.3f, 0.02f);
    ASSERT_TRUE(talon->IsTalon());
    EXPECT_FALSE(finder->IsMoving);
    EXPECT_EQ(ninja->FindAbility<ks::CharacterMovement>()->movementInput(), (ks::Vec2{0, 0}));
}

}  // namespace
}  // namespace ninja_test
