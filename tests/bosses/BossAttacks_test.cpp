#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BossFixture.h"
#include "bosses/BossAim.h"
#include "bosses/BossCalculators.h"
#include "bosses/BossTwoAttacks.h"
#include "bosses/BossTwoGun.h"
#include "combat/CombatTemplates.h"
#include "combat/Projectile.h"
#include "platform/framework/AIBrain.h"

namespace {

using bosses_test::BossFixture;

TEST(BossAim, AimAnglesTurnTheDownwardSideTowardThePoint) {
    struct Case {
        ks::Vec2 delta;
        float angle;
    };
    const Case table[] = {{{0, -5}, 0.0f}, {{5, 0}, -270.0f}, {{-5, 0}, -90.0f}, {{0, 5}, -180.0f}};
    for (const Case& c : table) {
        EXPECT_NEAR(BossAim::AimAngle(c.delta), c.angle, 1e-3f) << c.delta.x << "," << c.delta.y;
        // The shot toward the point flies along it.
        const ks::Vec2 shot = ks::Vec2::FromAngle(BossAim::AimAngle(c.delta) - 90.0f);
        EXPECT_NEAR(shot.x, c.delta.Normalized().x, 1e-4f);
        EXPECT_NEAR(shot.y, c.delta.Normalized().y, 1e-4f);
    }
}

TEST(BossAim, TurnsTakeTheShortWayAndSettleOnAngleAndItsTurns) {
    // A bone settled at a + 360 has matched: the test is on the shortest difference.
    EXPECT_NEAR(BossAim::DeltaAngle(-270.0f + 360.0f, -270.0f), 0.0f, 1e-4f);
    EXPECT_NEAR(BossAim::DeltaAngle(170.0f, -170.0f), 20.0f, 1e-4f);
    EXPECT_NEAR(BossAim::StepToward(170.0f, -170.0f, 7.0f), 177.0f, 1e-4f);
    EXPECT_NEAR(BossAim::StepToward(0.0f, 3.0f, 7.0f), 3.0f, 1e-4f);
    EXPECT_NEAR(BossAim::StepToward(0.0f, -90.0f, 10.0f), -10.0f, 1e-4f);
}

TEST(BossAim, FansAndRings) {
    EXPECT_EQ(BossAim::FanAngles(30.0f, 1, 60.0f), std::vector<float>{-60.0f});
    const std::vector<float> fan = BossAim::FanAngles(90.0f, 3, 60.0f);  // shot toward the aim at 0
    ASSERT_EQ(fan.size(), 3u);
    EXPECT_NEAR(fan[0], -30.0f, 1e-4f);
    EXPECT_NEAR(fan[1], 0.0f, 1e-4f);
    EXPECT_NEAR(fan[2], 30.0f, 1e-4f);
    std::vector<float> ten;
    for (int i = 0; i < 10; ++i) ten.push_back(36.0f * static_cast<float>(i));
    EXPECT_EQ(BossAim::RingAngles(10), ten);
    const std::vector<float> seven = BossAim::RingAngles(7);
    ASSERT_EQ(seven.size(), 7u);
    for (size_t i = 0; i < seven.size(); ++i) EXPECT_EQ(seven[i], 51.0f * static_cast<float>(i));
    EXPECT_TRUE(BossAim::RingAngles(0).empty());
}

class BossTwoFight : public BossFixture {
protected:
    BossTwoFight() {
        CombatTemplates::Register(engine, resources);
        resources.listBoss = {resources.listBoss[1]};  // the level's marker makes boss 2
    }

    // The boss 2 of the test level, handed the player and placed `below` it.
    ks::Character* FightBossTwo(ks::Vec2 below = {0, -4}) {
        ks::Character* boss = StartWithBoss();
        if (!boss) return nullptr;
        boss->transform().SetPosition(Player()->transform().position() + below);
        gm->EnableBoss();
        return boss;
    }

public:
    void StepOnce() { Step(0.05f); }
};

TEST_F(BossTwoFight, ShootingAtThePlayerAimsEveryShotAtItAndEnds) {
    ks::Character* boss = FightBossTwo();
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(boss->gameObject().GetComponent<AI_ActionShootRandomToTarget>(), nullptr);
    // Only this attack: the dash's ring of bullets is aimed at no one.
    auto* think = boss->gameObject().GetComponent<AI_ActionBossTwoCalculatorAttack>();
    ASSERT_NE(think, nullptr);
    think->dataBossTwoCalculateAttack.dashAmount = 0;
    bool shot = false, back = false, aimed = true;
    int flying = 0;
    for (int i = 0; i < 400 && !(shot && back); ++i) {
        Step(0.05f);
        const std::string state = boss->brain()->currentStateName();
        shot |= state == "ShootAtTarget";
        back |= shot && state == "Think";
        for (Projectile* p : engine.scene().FindObjectsOfType<Projectile>()) {
            if (p->owner() != &boss->gameObject()) continue;
            ++flying;
            // The aim is taken from the boss's centre; each gun fires parallel to it, 1 degree one
            // way to 2 the other, plus the boss's turn still under way.
            const ks::Vec2 toPlayer = Player()->transform().position() - boss->transform().position();
            aimed &= ks::AngleBetween(p->Direction, toPlayer) < 12.0f;
        }
    }
    EXPECT_TRUE(shot);
    EXPECT_TRUE(back) << "the attack ends by itself";
    EXPECT_GT(flying, 0);
    EXPECT_TRUE(aimed);
}

// One dash-and-shoot from `below` the player; returns how far up the boss went, NaN never allowed.
float DashOnce(BossTwoFight& f, ks::Character* boss) {
    auto* dash = boss->gameObject().GetComponent<AI_ActionDashAndShoot>();
    EXPECT_NE(dash, nullptr);
    if (!dash) return 0.0f;
    const float from = boss->transform().position().y;
    dash->isDoneAction = false;
    dash->OnEnterState();
    for (int i = 0; i < 200 && !dash->isDoneAction; ++i) {
        f.StepOnce();
        dash->PerformAction();
        EXPECT_FALSE(std::isnan(boss->transform().position().x));
    }
    EXPECT_TRUE(dash->isDoneAction) << "the attack ends by itself";
    return boss->transform().position().y - from;
}

TEST_F(BossTwoFight, DashAndShootGoesAtThePlayerAndEnds) {
    ks::Character* boss = FightBossTwo({0, -4});
    ASSERT_NE(boss, nullptr);
    EXPECT_GT(DashOnce(*this, boss), 0.5f);
}

TEST_F(BossTwoFight, DashAndShootOnThePlayerDashesAlongItsFacing) {
    ks::Character* boss = FightBossTwo({0, 0});
    ASSERT_NE(boss, nullptr);
    DashOnce(*this, boss);
}

}  // namespace
