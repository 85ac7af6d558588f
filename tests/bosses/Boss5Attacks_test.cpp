/*
 * Exercises four of boss 5's attacks: the turning barrage, the homing salvo, the walk and the ice
 * shard. Each test sets the tuning on the component, places the soldier and steps the engine,
 * apart from the shard test, which calls the launcher and kills the shard directly. Spawn
 * callbacks hand out hidden objects, and the tests keep pointers to them to see who owns a shot,
 * when a rocket appears and where the ice lands. Timing is a main concern: paused frames, launch
 * intervals and a rocket that never hides.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BossAttackFixture.h"
#include "bosses/boss3/Boss3_Rocket.h"
#include "bosses/boss5/AI_Action_Boss5_MachineGun.h"
#include "bosses/boss5/AI_Action_Boss5_Rocket.h"
#include "bosses/boss5/AI_Action_Boss5_Run.h"
#include "bosses/boss5/Boss5_IceCicle.h"
#include "bosses/boss5/Projecttile_ice_boss5.h"
#include "combat/IceCube.h"
#include "platform/framework/CharacterMovement.h"
#include "platform/framework/Health.h"

namespace {

using bosses_test::BossAttackFixture;

class Boss5BarrageTest : public BossAttackFixture {
protected:
    // Builds a launcher under the boss whose projectiles are new hidden objects, recorded in shots
    // for the owner check. The callback captures the fixture, which outlives the launcher's use.
    Boss3_Rocket* Launcher(const char* name) {
        ks::GameObject* g = engine.scene().CreateObject(name, &boss->transform());
        auto* gun = g->AddComponent<Boss3_Rocket>();
        gun->takeProjectile = [this](int) {
            ks::GameObject* shot = Hidden("Rocket");
            shot->AddComponent<Projectile>();
            shots.push_back(shot);
            return shot;
        };
        return gun;
    }
    std::vector<ks::GameObject*> shots;
};

TEST_F(Boss5BarrageTest, ABarrageEnteredOnAPausedFrameStillTurnsFiresAndEnds) {
    AddSkeleton("boss_5");
    auto* gun = AddAttack<AI_Action_Boss5_MachineGun>();
    gun->dataMachineGun.NumberRocket = 2;
    gun->dataMachineGun.timeInState = 1.0f;
    gun->positionShootLeftGun = Launcher("Left");
    gun->positionShootRighttGun = Launcher("Right");
    target->transform().SetPosition({-5.0f, 0.0f});
    // Zero-length frames run the attack's update while no time passes, so a turn measured from the
    // entry frame's duration would go wrong here.
    Step(0.0f);  // the attack begins on a paused frame
    Step(0.0f);
    EXPECT_EQ(gun->Shoot_State, AI_Action_Boss5_MachineGun::SHOOT_STATE::AIM);
    // Half-way through its second, it has turned about half-way (no instant turn on a hitch either).
    Step(0.1f);
    // One frame of 0.1 s gives a share of 0.1, so the two paused frames before it added nothing.
    EXPECT_NEAR(gun->rotatePercent, 0.1f, 1e-4f);
    ASSERT_TRUE(RunUntil([&] { return gun->isDoneAction; }, 3.0f));
    // Rotation 0 faces straight down, so facing a soldier at -x is -90.
    EXPECT_NEAR(boss->transform().rotation(), -90.0f, 1e-3f);
    ASSERT_FALSE(shots.empty()) << "the barrage never fired";
    for (ks::GameObject* s : shots) EXPECT_EQ(s->GetComponent<Projectile>()->owner(), boss);
}

// The rockets here are plain hidden objects that never hide by themselves. They disappear only
// when a test hides them or when the salvo does.
class Boss5SalvoTest : public BossAttackFixture {
protected:
    void SetUp() override {
        salvo = AddAttack<AI_Action_Boss5_Rocket>();
        salvo->makeRocket = [this] { return Hidden("HomingRocket"); };
        salvo->DataRocket.NumberRocket = 5;
        salvo->DataRocket.timeDelay = 0.2f;
    }
    // Steps 0.05-s frames, noting when each rocket is first shown.
    void StepNoting(std::vector<float>& shownAt) {
        Step(0.05f);
        // A negative entry means not seen yet, so only the first showing is recorded. The vector
        // needs an entry for every rocket in the salvo.
        for (size_t i = 0; i < salvo->Rockets.size(); ++i)
            if (shownAt[i] < 0.0f && salvo->Rockets[i]->activeSelf()) shownAt[i] = salvo->elapsed();
    }
    AI_Action_Boss5_Rocket* salvo = nullptr;
};

TEST_F(Boss5SalvoTest, RocketsLeaveEveryFifthOfASecondAndTheSalvoEndsAFrameAfterTheLastHides) {
    Step(0.05f);
    // Guards the indexing below, where shownAt has exactly five entries.
    ASSERT_EQ(salvo->Rockets.size(), 5u);
    std::vector<float> shownAt(5, -1.0f);
    for (int i = 0; i < 24; ++i) StepNoting(shownAt);  // to 1.25 s
    // Rocket 0 is due at 0.2 s and rocket 4 at 1.0 s. The tolerance is just over one 0.05 s frame,
    // as a launch can only show on a frame boundary.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(shownAt[i], 0.2f * (i + 1), 0.051f) << "rocket " << i;
    EXPECT_FALSE(salvo->isDoneAction);
    for (int i = 0; i < 4; ++i) salvo->Rockets[i]->SetActive(false);
    Step(0.05f);
    EXPECT_FALSE(salvo->isDoneAction) << "one rocket still flies";
    salvo->Rockets[4]->SetActive(false);
    // Nothing is checked between these two steps, so the test does not fix which of them ends the
    // salvo.
    Step(0.05f);
    Step(0.05f);
    EXPECT_TRUE(salvo->isDoneAction);
}

TEST_F(Boss5SalvoTest, ARocketThatNeverHidesEndsAfterFourSecondsOfFlight) {
    // The end is due at about 5 s, so the 6 s limit leaves a second before the wait counts as
    // hung.
    ASSERT_TRUE(RunUntil([&] { return salvo->isDoneAction; }, 6.0f, 0.05f)) << "the salvo hung";
    // The last rocket left at 1 s and flew its 4 s.
    EXPECT_GE(salvo->elapsed(), 5.0f - 0.06f);
    // No test code hid these rockets, so the salvo itself must have done it when their time ran
    // out.
    for (auto& r : salvo->Rockets) EXPECT_FALSE(r->activeSelf());
}

TEST_F(BossAttackFixture, TheWalkGoesThroughTheControllerAtTheAuthoredSpeed) {
    auto* movement = boss->AddComponent<ks::CharacterMovement>();
    // With input reading off, the movement input checked below is what the walk set.
    movement->readInput = false;
    auto* run = AddAttack<AI_Action_Boss5_Run>();
    run->SpeedWalk = 2.5f;
    run->rotateTime = 0.5f;
    target->transform().SetPosition({8.0f, 0.0f});
    ASSERT_TRUE(RunUntil([&] { return run->StateAction == AI_Action_Boss5_Run::STATE_ACTION::WALK; }, 2.0f));
    Step();
    // Eight units away the input is one full step along the way, not eight.
    EXPECT_NEAR(movement->movementInput().Length(), 1.0f, 1e-4f);
    EXPECT_GT(movement->movementInput().x, 0.99f);
    // The authored speed goes to the movement component while the input stays a direction of at
    // most unit length, so speed is not applied twice.
    EXPECT_FLOAT_EQ(movement->movementSpeed, 2.5f);
    // Standing next to the soldier it stops instead of walking onto it.
    target->transform().SetPosition(boss->transform().position() + ks::Vec2{1.0f, 0.0f});
    Step();
    EXPECT_FLOAT_EQ(movement->movementInput().Length(), 0.0f);
}

TEST_F(BossAttackFixture, AnIceShardFliesToTheSoldierAndLeavesIceOnTheTileAhead) {
    ks::GameObject* launcherObject = engine.scene().CreateObject("IceGun", &boss->transform());
    auto* launcher = launcherObject->AddComponent<Boss5_IceCicle>();
    launcher->target = target;
    launcher->LifeTime = 3.0f;
    launcher->SlowPercent = 50.0f;
    launcher->RandomSpread = false;
    target->transform().SetPosition({0.0f, -6.0f});
    Projecttile_ice_boss5* shard = nullptr;
    ks::GameObject* spot = nullptr;
    // Fills in shard when the weapon is used; the nested callback fills in spot only when the
    // shard asks for its ice.
    launcher->takeProjectile = [&](int) {
        ks::GameObject* o = Hidden("Shard");
        o->AddComponent<ks::Health>();
        shard = o->AddComponent<Projecttile_ice_boss5>();
        // Set before the launcher receives the shard, because the flight time checked below is
        // worked out from it.
        shard->Speed = 30.0f;
        shard->IceSpot = [&] {
            spot = Hidden("Ice");
            IceCube::BuildTemplate(*spot);
            return spot;
        };
        return o;
    };
    launcher->UseWeapon();
    ASSERT_NE(shard, nullptr);
    EXPECT_FLOAT_EQ(shard->lifeTime, 2.0f);  // 6 units at speed 30 (3 units a second)
    EXPECT_FLOAT_EQ(shard->LifeTime_Ice, 3.0f);
    // Dying left and down at (2.7, −1.2), it leaves its ice at (1.5, −1.5).
    shard->transform().SetPosition({2.7f, -1.2f});
    shard->Direction = ks::Vec2{-1.0f, -1.0f}.Normalized();
    shard->SetShouldMove(false);
    // No step follows, so the ice must be placed during the kill itself. The launcher's 3 s
    // lifetime and 50 percent slow have to pass through the shard to reach it.
    shard->health()->Kill();
    ASSERT_NE(spot, nullptr);
    EXPECT_TRUE(spot->activeSelf());
    EXPECT_FLOAT_EQ(spot->transform().position().x, 1.5f);
    EXPECT_FLOAT_EQ(spot->transform().position().y, -1.5f);
    ASSERT_NE(spot->GetComponent<IceCube>(), nullptr);
    EXPECT_FLOAT_EQ(spot->GetComponent<IceCube>()->SlowPercent, 50.0f);
    EXPECT_FLOAT_EQ(spot->GetComponent<IceCube>()->Life_time, 3.0f);
}

}  // namespace
