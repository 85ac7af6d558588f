/*
 * Runs boss 3's sweeping beam, its twin launchers and its crazy skin change on a boss with the
 * real skeleton, stepping frames until each reaches a state worth checking. The beam and launcher
 * tests enter an attack through the brain, wait for isDoneAction or a given state, and leave
 * through an empty Think state. Projectiles and bursts come from callbacks that create hidden
 * objects, so the tests can count what was asked for.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BossAttackFixture.h"
#include "bosses/boss3/AI_Action_Boss3_Lazer.h"
#include "bosses/boss3/AI_Action_Boss3_MachineGun.h"
#include "bosses/boss3/Boss3ControlFx.h"
#include "bosses/boss3/Boss3_Rocket.h"
#include "combat/Projectile.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/framework/DamageOnTouch.h"
#include "platform/physics/BoxCollider2D.h"

namespace {

using bosses_test::BossAttackFixture;

// An empty action: moving to its state takes the brain out of the attack under test and adds no
// behaviour of its own.
struct Idle : ks::AIAction {
    void PerformAction() override {}
};

class Boss3BeamTest : public BossAttackFixture {
protected:
    void SetUp() override {
        AddSkeleton("boss_3");
        beam = engine.scene().CreateObject("Beam", &boss->transform());
        beamArea = beam->AddComponent<ks::BoxCollider2D>();
        beam->AddComponent<ks::DamageOnTouch>();
        lazer = AddAttack<AI_Action_Boss3_Lazer>();
        brain->AddAction("Think", boss->AddComponent<Idle>());
        // Filled by position; the third value is the damage read back as 35 from the beam's
        // DamageOnTouch.
        lazer->LazerData = {1.0f, 0.5f, 35.0f};
        lazer->LazerCollider = beam;
    }
    ks::GameObject* beam = nullptr;
    ks::BoxCollider2D* beamArea = nullptr;
    AI_Action_Boss3_Lazer* lazer = nullptr;
};

TEST_F(Boss3BeamTest, TheBeamIsLiveOnlyWhileItSweepsFromMinusToPlus45) {
    Step();
    EXPECT_FLOAT_EQ(lazer->Time_Rotate, 1.6f);
    EXPECT_FLOAT_EQ(lazer->Speed_Rotate, 1.25f);
    EXPECT_EQ(beam->GetComponent<ks::DamageOnTouch>()->damageCaused, 35);
    EXPECT_FALSE(beam->activeSelf());
    // Both extremes start at the resting angle of 0, so neither can come near 45 degrees unless
    // the body really turned that way.
    float lowest = 0.0f, highest = 0.0f;
    bool sawLive = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            lowest = std::min(lowest, lazer->bodyAngle());
            highest = std::max(highest, lazer->bodyAngle());
            // The object and its collider are switched separately, so the beam counts as live only
            // when both are on.
            const bool live = beam->activeSelf() && beamArea->enabled();
            if (live) {
                sawLive = true;
                // Live only between the wind-up and the end of the sweep.
                EXPECT_EQ(lazer->LazerState, AI_Action_Boss3_Lazer::STATE::LAZER);
            }
            return lazer->isDoneAction;
        },
        6.0f))
        << "the beam never ended";
    EXPECT_TRUE(sawLive);
    EXPECT_NEAR(lowest, -45.0f, 0.5f);
    EXPECT_NEAR(highest, 45.0f, 0.5f);
    EXPECT_FLOAT_EQ(lazer->bodyAngle(), 0.0f);
    EXPECT_FALSE(beam->activeSelf());
}

TEST_F(Boss3BeamTest, LeavingMidSweepSwitchesTheBeamOffAndStraightensTheBody) {
    // Waits for the sweep itself, because leaving during the wind-up would find the beam already
    // off and prove nothing.
    ASSERT_TRUE(RunUntil([&] { return lazer->LazerState == AI_Action_Boss3_Lazer::STATE::LAZER; }, 3.0f));
    ASSERT_TRUE(beam->activeSelf());
    brain->TransitionToState("Think");
    EXPECT_FALSE(beam->activeSelf());
    EXPECT_FALSE(beamArea->enabled());
    // Keeps stepping long after the exit so that anything the attack left pending would have time
    // to switch the beam back on.
    for (int i = 0; i < 120; ++i) Step();
    EXPECT_FALSE(beam->activeSelf());
    EXPECT_FLOAT_EQ(lazer->bodyAngle(), 0.0f);
}

TEST_F(BossAttackFixture, Boss3sLaunchersFireOnTheirArmsEventsAndMoreWhenCrazy) {
    AddSkeleton("boss_3");
    brain->AddAction("Think", boss->AddComponent<Idle>());
    std::vector<ks::GameObject*> shots;
    auto launcher = [&](const char* name) {
        auto* gun = engine.scene().CreateObject(name, &boss->transform())->AddComponent<Boss3_Rocket>();
        gun->RandomSpread = false;
        // Every request gets a new hidden object, recorded in shots. The references captured here
        // stay valid because shots outlives the stepping.
        gun->takeProjectile = [&](int) {
            ks::GameObject* s = Hidden("Rocket");
            s->AddComponent<Projectile>();
            shots.push_back(s);
            return s;
        };
        return gun;
    };
    for (bool crazy : {false, true}) {
        shots.clear();
        auto* a = boss->AddComponent<AI_Action_Boss3_MachineGun>();
        // These sizes are per launcher: two launchers give 2 × 2 = 4 shots normally and 2 × 4 = 8
        // when crazy.
        a->dataMachineGun.NumberRocket = 2;
        a->dataMachineGun.NumberRocketCrazy = 4;
        a->dataMachineGun.damage = 8;
        a->dataMachineGun.timeInState = 1.5f;
        a->positionShootLeftGun = launcher("Left");
        a->positionShootRighttGun = launcher("Right");
        // Captured by value, since the action stays on the boss after this pass's loop variable is
        // gone.
        a->isCrazy = [crazy] { return crazy; };
        const std::string state = crazy ? "Crazy" : "Normal";
        brain->AddAction(state, a);
        brain->TransitionToState(state);
        ASSERT_TRUE(RunUntil([&] { return a->isDoneAction; }, 2.0f));
        // One fan a launcher, of the normal or the crazy size.
        EXPECT_EQ(shots.size(), crazy ? 8u : 4u) << state;
        for (ks::GameObject* s : shots) {
            EXPECT_TRUE(s->activeSelf());
            EXPECT_EQ(s->GetComponent<Projectile>()->owner(), boss);
        }
        brain->TransitionToState("Think");
    }
}

TEST_F(BossAttackFixture, TheCrazySkinComesOnceWithItsBurst) {
    AddSkeleton("boss_3");
    bool crazy = false;
    int bursts = 0;
    auto* fx = boss->AddComponent<Boss3ControlFx>();
    // Captured by reference, so that the test can turn the boss crazy between frames.
    fx->isCrazy = [&] { return crazy; };
    fx->DestroyPartical = [&] {
        ++bursts;
        return Hidden("Burst");
    };
    Step();
    EXPECT_EQ(bursts, 0);
    crazy = true;
    // The flag stays true for all 30 frames, so a count of one shows that the burst belongs to the
    // change and not to the flag.
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(bursts, 1);
    ks::SkeletonAnimation* s = boss->GetComponent<ks::SkeletonRenderer>()->GetAnimation().get();
    EXPECT_EQ(s->GetSkeleton().GetSkinName(), "crazy");
}

TEST_F(BossAttackFixture, AMissingCrazySkinMakesNoBurstEveryFrame) {
    AddSkeleton("boss_3");
    int bursts = 0;
    auto* fx = boss->AddComponent<Boss3ControlFx>();
    // The skeleton has no such skin, so the change can never complete; a burst tied to the flag
    // alone would be requested on each of the 30 frames.
    fx->CrazySkin = "no_such_skin";
    fx->isCrazy = [] { return true; };
    fx->DestroyPartical = [&] {
        ++bursts;
        return Hidden("Burst");
    };
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(bursts, 0);
}

}  // namespace
