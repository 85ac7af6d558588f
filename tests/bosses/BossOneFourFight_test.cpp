#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BossAttackFixture.h"
#include "BossFixture.h"
#include "bosses/AI_ActionFireLine.h"
#include "bosses/AI_ActionShootBulletSpiral.h"
#include "bosses/AI_ActionShootCanon.h"
#include "bosses/AI_ActionWalkHorizontal.h"
#include "bosses/BossAreas.h"
#include "bosses/BossAttackParts.h"
#include "bosses/BossOneAttacks.h"
#include "bosses/BossTwoAttacks.h"
#include "combat/CombatTemplates.h"
#include "combat/HazardTemplates.h"
#include "combat/LavaArea.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/framework/AIBrain.h"
#include "platform/framework/CharacterMovement.h"
#include "platform/framework/DamageOnTouch.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "presentation/BossEffects.h"
#include "presentation/DrawCircle.h"

namespace bosses_test {
namespace {

// One boss of the test level (template index 0, 1 or 3) fighting a soldier standing below it, who
// is healed after every step so the fight goes on.
class BossOneTwoFourFight : public BossFixture {
protected:
    explicit BossOneTwoFourFight(int index) {
        CombatTemplates::Register(engine, resources);
        HazardTemplates::Register(engine, resources);
        resources.listBoss = {resources.listBoss[static_cast<size_t>(index)]};
    }

    ks::Character* Fight() {
        ks::Character* b = StartWithBoss();
        if (!b) return nullptr;
        b->transform().SetPosition(Player()->transform().position() + ks::Vec2{0, 5});
        gm->EnableBoss();
        Step(0.05f);
        return b;
    }
    void StepHealed(float dt = 1.0f / 60.0f) {
        Step(dt);
        if (ks::Health* h = Player()->gameObject().GetComponent<ks::Health>())
            h->ReceiveHealth(h->maximumHealth);
    }
    // Whatever of `boss` could still hurt the soldier or show: a live damage area (shown or not), a
    // playing effect, a hook or handler of an attack.
    static std::vector<std::string> LeftBehind(ks::GameObject& boss) {
        std::vector<std::string> out;
        for (ks::DamageOnTouch* d : boss.GetComponentsInChildren<ks::DamageOnTouch>(true)) {
            if (&d->gameObject() == &boss) continue;
            if (BossAreas::IsLive(&d->gameObject())) out.push_back(d->gameObject().name + " is live");
        }
        for (ks::ParticleSystem* p : boss.GetComponentsInChildren<ks::ParticleSystem>(true))
            if (p->isPlaying()) out.push_back(p->gameObject().name + " plays");
        for (auto* a : boss.GetComponents<AI_ActionShootCanon>())
            if (a->hasHandlers()) out.push_back("cannon handlers");
        for (auto* a : boss.GetComponents<AI_ActionShootMachineGun>())
            if (a->hasHandlers()) out.push_back("machine gun handler");
        for (auto* a : boss.GetComponents<AI_ActionDash>())
            if (a->hasHandlers()) out.push_back("dash handler");
        for (auto* a : boss.GetComponents<AI_ActionShootBulletSpiral>())
            if (a->hasHandlers()) out.push_back("fan handler");
        for (auto* a : boss.GetComponents<AI_ActionFireLine>())
            if (a->hasHandlers()) out.push_back("fire line handlers");
        if (ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(boss))
            if (!s->onUpdateLocal.Empty()) out.push_back("a bone hook");
        return out;
    }
    // True once something of the attack is under way: an area live or an effect playing.
    static bool Busy(ks::GameObject& boss) {
        for (ks::DamageOnTouch* d : boss.GetComponentsInChildren<ks::DamageOnTouch>(true))
            if (&d->gameObject() != &boss && BossAreas::IsLive(&d->gameObject())) return true;
        for (ks::ParticleSystem* p : boss.GetComponentsInChildren<ks::ParticleSystem>(true))
            if (p->isPlaying()) return true;
        return false;
    }
};

struct AttackCase {
    int index;
    const char* state;
    // Whether the attack switches on an area or an effect (the gun attacks only fire shots).
    bool busy;
};

const AttackCase kAttacks[] = {
    {0, "Cannon", true},         {0, "MachineGun", false}, {0, "Dash", true},  {1, "DashAndShoot", true},
    {1, "ShootAtTarget", false}, {3, "LavaBalls", false},  {3, "Fans", false}, {3, "FireLine", true},
};

class EveryAttack : public BossOneTwoFourFight, public ::testing::WithParamInterface<AttackCase> {
protected:
    EveryAttack() : BossOneTwoFourFight(GetParam().index) {}

    // The boss in the middle of its attack (something switched on, for those that switch anything).
    ks::Character* MidAttack() {
        ks::Character* b = Fight();
        if (!b) return nullptr;
        b->brain()->TransitionToState(GetParam().state);
        for (int i = 0; i < 600; ++i) {
            StepHealed();
            if (b->brain()->currentStateName() != GetParam().state) return nullptr;
            if (!GetParam().busy ? i > 20 : Busy(b->gameObject())) return b;
        }
        return nullptr;
    }
};

TEST_P(EveryAttack, KilledMidAttackItLeavesNothingLive) {
    ks::Character* b = MidAttack();
    ASSERT_NE(b, nullptr) << GetParam().state << " never got under way";
    b->health()->Kill();
    for (int i = 0; i < 3; ++i) StepHealed();
    EXPECT_EQ(LeftBehind(b->gameObject()), std::vector<std::string>{}) << GetParam().state;
}

TEST_P(EveryAttack, TurnedCrazyMidAttackItStillEndsAndLeavesNothingLive) {
    ks::Character* b = MidAttack();
    ASSERT_NE(b, nullptr) << GetParam().state << " never got under way";
    b->health()->currentHealth = b->health()->maximumHealth / 4;
    bool back = false;
    for (int i = 0; i < 900 && !back; ++i) {
        StepHealed();
        back = b->brain()->currentStateName() == "Think";
    }
    ASSERT_TRUE(back) << GetParam().state << " never ended";
    EXPECT_EQ(LeftBehind(b->gameObject()), std::vector<std::string>{}) << GetParam().state;
}

INSTANTIATE_TEST_SUITE_P(BossesOneTwoFour, EveryAttack, ::testing::ValuesIn(kAttacks),
                         [](const ::testing::TestParamInfo<AttackCase>& info) {
                             return std::string(info.param.state);
                         });

class BossFourFight : public BossOneTwoFourFight {
protected:
    BossFourFight() : BossOneTwoFourFight(3) {}
};

// Each ball leaves one pool, whether it flies its whole way or is stopped; a second volley after
// the first pools burnt out takes them back from the attack's pool instead of making more.
TEST_F(BossFourFight, EachLavaBallLeavesOnePoolAndTheSecondVolleyReusesThem) {
    ks::Character* b = Fight();
    ASSERT_NE(b, nullptr);
    auto* lava = b->gameObject().GetComponent<AI_ActionShootBulletOnce>();
    ASSERT_NE(lava, nullptr);
    size_t afterFirst = 0;
    for (int volley = 0; volley < 2; ++volley) {
        b->brain()->TransitionToState("LavaBalls");
        bool back = false;
        for (int i = 0; i < 600 && !back; ++i) {
            StepHealed();
            back = b->brain()->currentStateName() != "LavaBalls";
        }
        ASSERT_TRUE(back);
        b->brain()->TransitionToState("Wait");
        // The balls land and their pools burn out.
        for (int i = 0; i < 360; ++i) StepHealed();
        int live = 0;
        for (auto& made : lava->madeLava())
            if (made && made->activeSelf()) ++live;
        EXPECT_EQ(live, 0) << "a pool never burnt out";
        if (volley == 0) afterFirst = lava->madeLava().size();
    }
    EXPECT_EQ(static_cast<int>(afterFirst), lava->dataShootBulletOnce.bulletAmount) << "one pool per ball";
    EXPECT_EQ(lava->madeLava().size(), afterFirst) << "the second volley made new pools";
}

// Every lava ball's landing is marked on the ground while it flies, so a player sees where not to
// stand: each pool pours inside a ring (0.9 units) that was up before it. A ball stopped by the
// soldier pours a little short of its spot, still inside the ring.
TEST_F(BossFourFight, EachLavaPoolPoursWhereARingMarkedItsLanding) {
    BossEffects::Register(engine);
    ks::Character* b = Fight();
    ASSERT_NE(b, nullptr);
    auto* lava = b->gameObject().GetComponent<AI_ActionShootBulletOnce>();
    ASSERT_NE(lava, nullptr);
    b->brain()->TransitionToState("LavaBalls");
    std::vector<ks::Vec2> marked;
    std::vector<ks::Vec2> poured;
    std::vector<const ks::GameObject*> seenPools;
    for (int i = 0; i < 600 && b->brain()->currentStateName() == "LavaBalls"; ++i) {
        StepHealed();
        for (DrawCircle* ring : engine.scene().FindObjectsOfType<DrawCircle>())
            marked.push_back(ring->transform().position());
        for (auto& made : lava->madeLava()) {
            if (!made || !made->activeSelf()) continue;
            if (std::find(seenPools.begin(), seenPools.end(), made.Get()) != seenPools.end()) continue;
            seenPools.push_back(made.Get());
            poured.push_back(made->transform().position());
        }
    }
    ASSERT_EQ(static_cast<int>(poured.size()), lava->dataShootBulletOnce.bulletAmount);
    for (ks::Vec2 pool : poured) {
        const bool ringed = std::any_of(marked.begin(), marked.end(),
                                        [&](ks::Vec2 m) { return ks::Vec2::Distance(m, pool) < 0.9f; });
        EXPECT_TRUE(ringed) << "a pool at (" << pool.x << ", " << pool.y << ") was never marked";
    }
}

// The fire line shows, harmless, where its sweep will start for a second before it burns, then burns
// and sweeps; a soldier standing in the warned line is hurt only after the warning.
TEST_F(BossFourFight, TheFireLineWarnsForASecondBeforeItBurns) {
    ks::Character* b = Fight();
    ASSERT_NE(b, nullptr);
    ks::GameObject* line = nullptr;
    for (ks::DamageOnTouch* d : b->gameObject().GetComponentsInChildren<ks::DamageOnTouch>(true))
        if (d->gameObject().name == "FireLine") line = &d->gameObject();
    ASSERT_NE(line, nullptr);
    b->brain()->TransitionToState("FireLine");
    float shownAt = -1.0f, liveAt = -1.0f;
    for (int i = 0; i < 240 && liveAt < 0.0f; ++i) {
        StepHealed();
        const float t = static_cast<float>(i + 1) / 60.0f;
        if (shownAt < 0.0f && line->activeInHierarchy()) shownAt = t;
        if (BossAreas::IsLive(line)) liveAt = t;
    }
    ASSERT_GE(shownAt, 0.0f) << "the line never showed";
    ASSERT_GE(liveAt, 0.0f) << "the line never burnt";
    EXPECT_LT(shownAt, 0.1f) << "the warning comes late";
    EXPECT_GE(liveAt - shownAt, AI_ActionFireLine::kWarningSeconds - 1e-3f) << "the warning is short";
}

TEST(BossWalk, TheInputIsTheDistanceClampedToOne) {
    struct Case {
        float from, to, input;
    };
    const Case cases[] = {{0, 8, 1}, {0, -8, -1}, {2, 2.5f, 0.5f}, {-1, -1.3f, -0.3f}, {4, 4, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(AI_ActionWalkHorizontal::InputToward(c.from, c.to), c.input, 1e-5f)
            << c.from << "->" << c.to;
}

// Far from the soldier the walk asks for its walking speed, not a multiple of it, and it stops level
// with where the soldier stood.
TEST_F(BossAttackFixture, TheWalkAsksForAtMostFullSpeedAndStopsLevelWithTheSoldier) {
    auto* movement = boss->AddComponent<ks::CharacterMovement>();
    movement->readInput = false;
    auto* walk = AddAttack<AI_ActionWalkHorizontal>();
    walk->movement = movement;
    target->transform().SetPosition({8.0f, -3.0f});
    Step();
    EXPECT_FLOAT_EQ(movement->movementInput().x, 1.0f);
    EXPECT_FALSE(walk->isMatchedTarget);
    boss->transform().SetPosition({7.9f, 0.0f});
    Step();
    EXPECT_TRUE(walk->isMatchedTarget);
    EXPECT_FLOAT_EQ(movement->movementInput().x, 0.0f);
}

}  // namespace
}  // namespace bosses_test
