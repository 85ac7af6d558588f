#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "bosses/boss3/AI_Action_Boss3_Lazer.h"
#include "bosses/boss3/AI_Action_Boss3_MachineGun.h"
#include "bosses/boss3/AI_Action_Boss3_Tentacle.h"
#include "bosses/boss3/Boss3_Rocket.h"
#include "bosses/boss5/AI_Action_Boss5_Dash.h"
#include "bosses/boss5/AI_Action_Boss5_Ice.h"
#include "bosses/boss5/AI_Action_Boss5_MachineGun.h"
#include "bosses/boss5/AI_Action_Boss5_Rocket.h"
#include "bosses/boss5/Boss5_IceCicle.h"
#include "combat/CombatTemplates.h"
#include "combat/Projectile.h"
#include "platform/framework/AIBrain.h"
#include "platform/framework/DamageOnTouch.h"
#include "platform/physics/Collider.h"

namespace bosses_test {
namespace {

// The boss at template `index` in the test level, fighting a player standing below it.
class BossThreeFiveFight : public BossFixture, public ::testing::WithParamInterface<int> {
protected:
    BossThreeFiveFight() {
        CombatTemplates::Register(engine, resources);
        resources.listBoss = {resources.listBoss[static_cast<size_t>(GetParam())]};
    }

    ks::Character* Fight() {
        ks::Character* boss = StartWithBoss();
        if (!boss) return nullptr;
        boss->transform().SetPosition(Player()->transform().position() + ks::Vec2{0, 4});
        gm->EnableBoss();
        return boss;
    }
};

// Every damage area the attack holds hurts only through its attack: present, dealing its
// record's damage, and off until the attack turns it on.
void ExpectArea(ks::GameObject* area, const char* what, int damage) {
    ASSERT_NE(area, nullptr) << what;
    auto hurts = area->GetComponentsInChildren<ks::DamageOnTouch>(true);
    ASSERT_FALSE(hurts.empty()) << what;
    for (ks::DamageOnTouch* d : hurts) EXPECT_EQ(d->damageCaused, damage) << what;
    for (ks::Collider* c : area->GetComponentsInChildren<ks::Collider>(true))
        EXPECT_FALSE(c->enabled() && area->activeInHierarchy()) << what << " is live before its attack";
}

TEST_P(BossThreeFiveFight, EveryAttackHasItsPartsAndTheyHurt) {
    ks::Character* boss = Fight();
    ASSERT_NE(boss, nullptr);
    Step(0.05f);
    ks::GameObject& o = boss->gameObject();
    if (GetParam() == 2) {
        auto* beam = o.GetComponent<AI_Action_Boss3_Lazer>();
        auto* guns = o.GetComponent<AI_Action_Boss3_MachineGun>();
        auto* tentacle = o.GetComponent<AI_Action_Boss3_Tentacle>();
        ASSERT_TRUE(beam && guns && tentacle);
        ExpectArea(beam->LazerCollider.Get(), "beam", static_cast<int>(beam->LazerData.Damage));
        EXPECT_NE(beam->Partical_Lazer.Get(), nullptr);
        EXPECT_TRUE(guns->positionShootLeftGun.Get() && guns->positionShootRighttGun.Get());
        ASSERT_EQ(tentacle->Tentacles.size(), tentacle->AlertObject.size());
        ASSERT_FALSE(tentacle->Tentacles.empty());
        for (auto& t : tentacle->Tentacles)
            ExpectArea(t.Get(), "tentacle", static_cast<int>(tentacle->Data.Damage));
        for (auto& w : tentacle->AlertObject) ASSERT_TRUE(w.Get() && !w.Get()->activeSelf());
    } else {
        auto* dash = o.GetComponent<AI_Action_Boss5_Dash>();
        auto* ice = o.GetComponent<AI_Action_Boss5_Ice>();
        auto* turn = o.GetComponent<AI_Action_Boss5_MachineGun>();
        auto* salvo = o.GetComponent<AI_Action_Boss5_Rocket>();
        ASSERT_TRUE(dash && ice && turn && salvo);
        ExpectArea(dash->damageDash.Get(), "dash", static_cast<int>(dash->dataDash.Damage));
        EXPECT_NE(ice->positionGun.Get(), nullptr);
        EXPECT_TRUE(turn->positionShootLeftGun.Get() && turn->positionShootRighttGun.Get());
        EXPECT_NE(salvo->Gunbase.Get(), nullptr);
        ASSERT_FALSE(salvo->Rockets.empty());
        for (auto& r : salvo->Rockets) ExpectArea(r.Get(), "rocket", salvo->DataRocket.Damage);
    }
}

// Each attack, fought against a soldier standing before the boss, hurts it at least once (the
// soldier is healed after each hit so the fight goes on). A hit is put down to the attack under way,
// or to the one just ended for shots still in the air.
TEST_P(BossThreeFiveFight, EveryAttackWoundsTheSoldierStandingBeforeIt) {
    ks::Character* boss = Fight();
    ASSERT_NE(boss, nullptr);
    ks::Health* health = Player()->gameObject().GetComponent<ks::Health>();
    ASSERT_NE(health, nullptr);
    const std::vector<std::string> attacks =
        GetParam() == 2 ? std::vector<std::string>{"Beam", "Barrage", "Tentacle"}
                        : std::vector<std::string>{"Dash", "Ice", "TurningBarrage", "Salvo"};
    std::set<std::string> hurtBy, seen;
    std::set<int> shotKinds;
    std::string last;
    for (int i = 0; i < 2400 && hurtBy.size() < attacks.size(); ++i) {
        const int before = health->currentHealth;
        Step(0.05f);
        const std::string now = boss->brain()->currentStateName();
        if (now != "Think" && now != "Wait") last = now;
        seen.insert(now);
        for (Projectile* p : engine.scene().FindObjectsOfType<Projectile>())
            if (p->owner() == &boss->gameObject()) shotKinds.insert(p->indexBullet);
        if (health->currentHealth < before) {
            hurtBy.insert(last);
            health->ReceiveHealth(health->maximumHealth);
        }
    }
    for (const std::string& a : attacks) {
        EXPECT_TRUE(seen.count(a)) << a << " was never chosen";
        EXPECT_TRUE(hurtBy.count(a)) << a << " never hurt the soldier";
    }
    // A boss shot goes back to the pool it came from, not to the soldier's bullets.
    EXPECT_EQ(shotKinds, (std::set<int>{GetParam() == 2 ? 5 : 6}));
}

// Killed in the middle of each attack, the boss leaves no damage area live behind it.
TEST_P(BossThreeFiveFight, KilledMidAttackItLeavesNothingThatHurts) {
    ks::Character* boss = Fight();
    ASSERT_NE(boss, nullptr);
    const std::string attack = GetParam() == 2 ? "Tentacle" : "Dash";
    ks::Health* health = Player()->gameObject().GetComponent<ks::Health>();
    bool live = false;
    for (int i = 0; i < 2400 && !live; ++i) {
        Step(0.05f);
        health->ReceiveHealth(health->maximumHealth);
        if (boss->brain()->currentStateName() != attack) continue;
        for (ks::Collider* c : boss->gameObject().GetComponentsInChildren<ks::Collider>(false))
            live |= c->enabled() && c->gameObject().GetComponent<ks::DamageOnTouch>() != nullptr;
    }
    ASSERT_TRUE(live) << attack << " never switched its area on";
    boss->gameObject().GetComponent<ks::Health>()->Kill();
    for (int i = 0; i < 4; ++i) Step(0.05f);
    for (ks::Collider* c : boss->gameObject().GetComponentsInChildren<ks::Collider>(false))
        EXPECT_FALSE(c->enabled() && c->gameObject().GetComponent<ks::DamageOnTouch>())
            << c->gameObject().name;
}

INSTANTIATE_TEST_SUITE_P(BossesThreeAndFive, BossThreeFiveFight, ::testing::Values(2, 4));

}  // namespace
}  // namespace bosses_test
