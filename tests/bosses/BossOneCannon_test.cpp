#include <gtest/gtest.h>

#include <cmath>

#include "BossAttackFixture.h"
#include "bosses/AI_ActionShootCanon.h"
#include "bosses/BossAim.h"
#include "bosses/BossAreas.h"
#include "bosses/BossAttackParts.h"
#include "bosses/BossController.h"
#include "bosses/BossOneFourParts.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/framework/Health.h"
#include "platform/render/ParticleSystem.h"

namespace bosses_test {
namespace {

// Boss 1's cannon on the boss's real skeleton, its beam and effects built as on the template, the
// soldier standing where each test puts it.
class CannonTest : public BossAttackFixture {
protected:
    AI_ActionShootCanon* Cannon(ks::Vec2 soldier, float healthLeft = 100.0f) {
        AddSkeleton("boss_1");
        auto* health = boss->AddComponent<ks::Health>();
        health->maximumHealth = 100;
        health->currentHealth = static_cast<int>(healthLeft);
        controller = boss->AddComponent<BossController>();
        controller->target = target;
        BossOneFourParts::AddBoss1(*boss);
        target->transform().SetPosition(soldier);
        auto* a = AddAttack<AI_ActionShootCanon>();
        a->objGunDamage = &boss->transform().Find("CannonBeam")->gameObject();
        a->chargeCannonFX = &boss->transform().Find("ChargeCannonFX")->gameObject();
        a->DoneLazerFX = &boss->transform().Find("DoneLazerFX")->gameObject();
        return a;
    }
    ks::GameObject* Beam() { return &boss->transform().Find("CannonBeam")->gameObject(); }

    BossController* controller = nullptr;
};

// The aim is compared the short way round: a soldier to the right of the boss, where the bone
// settles a full turn from the aim angle, is aimed at and fired on like one to the left.
TEST_F(CannonTest, ItAimsAtTheSoldierOnEitherSideAndFiresDownItsAim) {
    const ks::Vec2 places[] = {{3, -5}, {-3, -5}, {5, 0}, {0, -5}, {4, 3}};
    for (ks::Vec2 at : places) {
        AI_ActionShootCanon* cannon = Cannon(at);
        ASSERT_TRUE(RunUntil([&] { return cannon->state == AI_ActionShootCanon::CHARGING; }, 2.5f))
            << at.x << "," << at.y << " was never matched";
        EXPECT_TRUE(cannon->isMatchTarget);
        const float aim = BossAim::AimAngle(at);
        EXPECT_LT(std::fabs(BossAim::DeltaAngle(Beam()->transform().rotation(), aim)), 0.01f)
            << at.x << "," << at.y;
        EXPECT_LT(std::fabs(BossAim::DeltaAngle(cannon->cannonAngle(), cannon->defaultAngleCannon + aim)),
                  cannon->dataShootCannon.minimumAngleToAim);
        ASSERT_TRUE(RunUntil([&] { return cannon->state == AI_ActionShootCanon::RELEASE_POWER; }, 3.0f));
        EXPECT_TRUE(BossAreas::IsLive(Beam()));
        ASSERT_TRUE(RunUntil([&] { return cannon->isDoneAction; }, 4.0f)) << "the cannon attack never ends";
        engine.scene().Destroy(boss);
        boss = engine.scene().CreateObject("Boss");
        brain = boss->AddComponent<ks::AIBrain>();
        brain->target = target;
    }
}

TEST_F(CannonTest, TheChargeWarnsForItsTimeNormalAndCrazy) {
    struct Case {
        float health;
        bool crazy;
    };
    for (const Case c : {Case{100.0f, false}, Case{30.0f, true}}) {
        engine.scene().Destroy(boss);
        boss = engine.scene().CreateObject("Boss");
        brain = boss->AddComponent<ks::AIBrain>();
        brain->target = target;
        AI_ActionShootCanon* cannon = Cannon({0, -5}, c.health);
        ASSERT_TRUE(RunUntil([&] { return cannon->state == AI_ActionShootCanon::CHARGING; }, 2.5f));
        const Data_ActionShootCannon& d = cannon->dataShootCannon;
        // The normal charge lasts as long as its animation.
        EXPECT_FLOAT_EQ(d.timeChargeCannonNormal, 2.0f);
        const float expected = c.crazy ? d.timeChargeCannonCrazy : d.timeChargeCannonNormal;
        EXPECT_FLOAT_EQ(cannon->chargeTime(), expected) << c.crazy;
        auto* fx = boss->transform().Find("ChargeCannonFX")->gameObject().GetComponent<ks::ParticleSystem>();
        ASSERT_NE(fx, nullptr);
        EXPECT_TRUE(fx->isPlaying()) << c.crazy;
        EXPECT_FLOAT_EQ(fx->duration, expected) << c.crazy;
        auto entry = BossAttackParts::SkeletonOf(*boss)->GetState().GetCurrent(0);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->GetAnimationName(), "charge_cannon");
        EXPECT_FLOAT_EQ(entry->GetTimeScale(),
                        c.crazy ? d.timeChargeCannonNormal / d.timeChargeCannonCrazy : 1.0f);
        // The player gets at least a second's warning either way.
        EXPECT_GE(expected, 1.0f);
    }
}

// Fired again and again, the beam goes off at the end-shot event each time, and no handler is left
// behind between two attacks.
TEST_F(CannonTest, TheBeamEndsAtItsEventAndEachAttackLeavesNoHandler) {
    AI_ActionShootCanon* cannon = Cannon({2, -5});
    ks::SkeletonAnimation* skeleton = nullptr;
    for (int round = 0; round < 3; ++round) {
        if (round > 0) {
            cannon->OnExitState();
            cannon->isDoneAction = false;
            cannon->OnEnterState();
        }
        skeleton = BossAttackParts::SkeletonOf(*boss);
        ASSERT_TRUE(RunUntil([&] { return cannon->state == AI_ActionShootCanon::RELEASE_POWER; }, 6.0f))
            << round;
        EXPECT_TRUE(BossAreas::IsLive(Beam()));
        // The event comes 0.7 s into the 0.8-s release: the beam is off before the release ends.
        ASSERT_TRUE(RunUntil([&] { return !BossAreas::IsLive(Beam()); }, 0.75f)) << round;
        EXPECT_EQ(cannon->state, AI_ActionShootCanon::RELEASE_POWER) << round;
        ASSERT_TRUE(RunUntil([&] { return cannon->isDoneAction; }, 3.0f)) << round;
    }
    cannon->OnExitState();
    EXPECT_FALSE(cannon->hasHandlers());
    EXPECT_TRUE(skeleton->GetState().onEvent.Empty());
    EXPECT_TRUE(skeleton->onUpdateLocal.Empty());
}

}  // namespace
}  // namespace bosses_test
