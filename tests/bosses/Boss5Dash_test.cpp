/*
 * Checks boss 5's dash on a boss with a dash component, a body box and a separate damage area. The
 * attack aims, enters DASH, and then the area goes live and the body box goes off until the dash
 * ends. The tests cover the distance and timing of that sequence, a player at the boss's own
 * position, and an exit in mid-dash that must restore both colliders and stop the movement.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BossAttackFixture.h"
#include "bosses/boss5/AI_Action_Boss5_Dash.h"
#include "platform/framework/CharacterDash2D.h"
#include "platform/framework/DamageOnTouch.h"
#include "platform/physics/BoxCollider2D.h"

namespace {

class Boss5DashTest : public bosses_test::BossAttackFixture {
protected:
    void SetUp() override {
        AddSkeleton("boss_5");
        dash2D = boss->AddComponent<ks::CharacterDash2D>();
        box = boss->AddComponent<ks::BoxCollider2D>();
        area = engine.scene().CreateObject("DashArea", &boss->transform());
        areaCollider = area->AddComponent<ks::BoxCollider2D>();
        area->AddComponent<ks::DamageOnTouch>();
        dash = AddAttack<AI_Action_Boss5_Dash>();
        // Filled by position; the third value is the damage the first test reads back from the
        // area.
        dash->dataDash = {1.0f, 0.6f, 35.0f};
        dash->damageDash = area;
        dash->characterBox = box;
    }
    ks::CharacterDash2D* dash2D = nullptr;
    ks::BoxCollider2D* box = nullptr;
    ks::GameObject* area = nullptr;
    ks::BoxCollider2D* areaCollider = nullptr;
    AI_Action_Boss5_Dash* dash = nullptr;
};

TEST_F(Boss5DashTest, ItAimsForASecondThenDashesAtLeastFiveUnitsWithItsAreaLiveOnlyMeanwhile) {
    struct Case {
        ks::Vec2 player;
        float distance;
    };
    // A player 3 units away is nearer than the minimum, so the dash is 5; one 8 units away is
    // dashed at over the full 8.
    for (const Case& c : {Case{{3, 0}, 5.0f}, Case{{0, -8}, 8.0f}}) {
        target->transform().SetPosition(c.player);
        // Restarts the brain so that the second case aims afresh on the same boss.
        brain->ResetBrain();
        const double start = engine.time().time;
        Step();
        EXPECT_FALSE(areaCollider->enabled()) << "the area is off while it aims";
        EXPECT_EQ(area->GetComponent<ks::DamageOnTouch>()->damageCaused, 35);
        ASSERT_TRUE(RunUntil([&] { return dash->state == AI_Action_Boss5_Dash::DashState::DASH; }, 1.2f));
        // The 0.05 s allowance absorbs the rounding of the one-second aim to whole frames.
        EXPECT_GE(engine.time().time - start, 0.95) << "the aim is the warning";
        EXPECT_FLOAT_EQ(dash->dashDistance(), c.distance);
        // Entering DASH and the area going live are separate moments, so each has its own wait.
        ASSERT_TRUE(RunUntil([&] { return areaCollider->enabled(); }, 0.5f)) << "the dash never began";
        EXPECT_FLOAT_EQ(dash2D->dashDistance, c.distance);
        EXPECT_FALSE(box->enabled());
        ASSERT_TRUE(RunUntil([&] { return dash->isDoneAction; }, 2.0f)) << "the dash never ended";
        EXPECT_FALSE(areaCollider->enabled());
    }
}

TEST_F(Boss5DashTest, APlayerStandingOnTheBossIsDashedAtAlongItsFacing) {
    boss->transform().SetRotation(90.0f);  // facing +x
    target->transform().SetPosition(boss->transform().position());
    ASSERT_TRUE(RunUntil([&] { return dash->state == AI_Action_Boss5_Dash::DashState::DASH; }, 1.2f));
    const ks::Vec2 d = dash->dashDirection();
    // The offset to the player is zero here, and normalising it by its own length would give 0/0.
    ASSERT_FALSE(std::isnan(d.x) || std::isnan(d.y));
    EXPECT_NEAR(d.x, 1.0f, 1e-4f);
    EXPECT_NEAR(d.y, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(dash->dashDistance(), 5.0f);
}

TEST_F(Boss5DashTest, LeavingMidDashLeavesNoLiveAreaAndTheBodyBoxBack) {
    struct Idle : ks::AIAction {
        void PerformAction() override {}
    };
    brain->AddAction("Think", boss->AddComponent<Idle>());
    target->transform().SetPosition({0, -8});
    // Waits for the live area, so the exit happens while there is something to switch off.
    ASSERT_TRUE(RunUntil([&] { return areaCollider->enabled(); }, 1.5f));
    brain->TransitionToState("Think");
    EXPECT_FALSE(areaCollider->enabled());
    EXPECT_TRUE(box->enabled());
    EXPECT_FALSE(dash2D->IsDashing());
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_FALSE(areaCollider->enabled()) << "a late animation event switched the area back on";
}

}  // namespace
