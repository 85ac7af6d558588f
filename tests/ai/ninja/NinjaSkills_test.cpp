/*
 * Checks the rules the ninja skills share: when the first change comes, who can be targeted, and
 * how a cover is borrowed from its pool and given back. A table of small functions lets the same
 * test body run for hide, vanish and camo, each with its own pool, so the pool counts of one do
 * not disturb the next. The later tests deal with single skills: their puffs, the rhythm of their
 * phases, and how the cover or trail follows the ninja.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "NinjaFixture.h"
#include "ai/ninja/NinjaSkill_Camo.h"
#include "ai/ninja/NinjaSkill_Hide.h"
#include "ai/ninja/NinjaSkill_Hiding.h"
#include "ai/ninja/NinjaSkill_Vanish.h"
#include "ai/ninja/NinjaSkill_talon.h"
#include "combat/CharacterRotation2D.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterMovement.h"
#include "platform/framework/Health.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace ninja_test {
namespace {

using SKILL = AIActionNinja::SKILL;

class NinjaSkills : public NinjaFixture {
protected:
    void SetUp() override { StartNinjaLevel(); }
    bool ModelShown(ks::Character* c) { return c->modelObject().activeSelf(); }
};

// How each concealing skill is told to conceal now, and where its borrowed object lives.
struct Concealer {
    const char* name;
    SKILL skill;
    std::function<void(ks::Character*)> conceal;
    std::function<bool(ks::Character*)> concealed;
    // Null while the ninja holds no cover, so a test that needs the cover after a death has to
    // fetch it beforehand.
    std::function<ks::GameObject*(ks::Character*)> held;
    std::function<ObjectPoolManager::Pool&(ObjectPoolManager&)> pool;
    float settle;  // seconds until the change is complete
};

// The pool functions spell out their reference return type, because a lambda would otherwise
// return a copy of the pool and the counts would not be those of the real one.
const Concealer kConcealers[] = {
    {"hide", SKILL::HIDE,
     [](ks::Character* c) { c->gameObject().GetComponent<NinjaSkill_Hide>()->HideOut(true); },
     [](ks::Character* c) { return c->gameObject().GetComponent<NinjaSkill_Hide>()->IsHide(); },
     [](ks::Character* c) { return c->gameObject().GetComponent<NinjaSkill_Hide>()->HideTemplate.Get(); },
     [](ObjectPoolManager& p) -> ObjectPoolManager::Pool& { return p.hideObject; },
     NinjaSkill_Hide::kSwapDelay},
    {"vanish", SKILL::VANISH,
     [](ks::Character* c) { c->gameObject().GetComponent<NinjaSkill_Vanish>()->HideOut(true); },
     [](ks::Character* c) { return c->gameObject().GetComponent<NinjaSkill_Vanish>()->IsHide(); },
     [](ks::Character* c) { return c->gameObject().GetComponent<NinjaSkill_Vanish>()->VanishTemplate.Get(); },
     [](ObjectPoolManager& p) -> ObjectPoolManager::Pool& { return p.vanishObject; }, 0.0f},
    {"camo", SKILL::CAMO,
     [](ks::Character* c) { c->gameObject().GetComponent<NinjaSkill_Camo>()->SetCamo(true); },
     // the disguise asked for: the look follows 0.2 s later
     [](ks::Character* c) { return c->gameObject().GetComponent<NinjaSkill_Camo>()->wantsCamo(); },
     [](ks::Character* c) -> ks::GameObject* {
         // The disguise is held as a sprite renderer, so null has to be ruled out before its
         // object is taken.
         auto* s = c->gameObject().GetComponent<NinjaSkill_Camo>()->AmoCover.Get();
         return s ? &s->gameObject() : nullptr;
     },
     [](ObjectPoolManager& p) -> ObjectPoolManager::Pool& { return p.camoObject; },
     NinjaSkill_Camo::kChangeDelay},
};

TEST_F(NinjaSkills, FirstChangeComesWithinTheSkillsFirstWait) {
    // Hide: under min(TimeOut, LifeTimeSkill); vanish and talon: a whole number of seconds, 0 to 4.
    for (int i = 0; i < 8; ++i) {
        // Made directly and not with Ninja(), which would overwrite the first wait with 1000 s.
        ks::InstantiateParams p;
        ks::GameObject* made = engine.Instantiate(kNinjaTemplate, p);
        auto* action = made->GetComponent<AIActionNinja>();
        // Set before Initialize, after which the skill is in place. The remainder by 4 runs
        // through the values 0 to 3 twice.
        action->Skill = static_cast<SKILL>(i % 4);
        made->GetComponent<ks::AIBrain>()->Initialize();
        const float first = action->Skill_Action->CountDownTimer;
        EXPECT_GE(first, 0.0f) << i;
        if (action->Skill == SKILL::HIDE) {
            EXPECT_LT(first, 5.0f) << i;
        }
        if (action->Skill == SKILL::VANISH || action->Skill == SKILL::TALON) {
            EXPECT_LE(first, 4.0f) << i;
            // Cutting off the fraction must change nothing: 3.0 stays 3.0, while 3.4 would become
            // 3.0 and fail.
            EXPECT_EQ(first, static_cast<float>(static_cast<int>(first))) << i;
        }
    }
}

TEST_F(NinjaSkills, EveryNinjaCanBeTargetedUntilItsSkillConcealsIt) {
    for (SKILL skill : {SKILL::HIDE, SKILL::CAMO, SKILL::TALON, SKILL::VANISH, SKILL::NONE}) {
        ks::Character* c = Ninja(skill);
        EXPECT_TRUE(Action(c)->IsCanTarget()) << static_cast<int>(skill);
        if (skill != SKILL::NONE) {
            ASSERT_NE(Action(c)->Skill_Action.Get(), nullptr) << static_cast<int>(skill);
            EXPECT_TRUE(Action(c)->Skill_Action->IsCanBeTarget()) << static_cast<int>(skill);
        } else {
            EXPECT_EQ(Action(c)->Skill_Action.Get(), nullptr);
        }
    }
}

TEST_F(NinjaSkills, ConcealedNinjaIsNoTargetAndAHitRevealsItAtOnce) {
    for (const Concealer& k : kConcealers) {
        ks::Character* c = Ninja(k.skill);
        k.conceal(c);
        Run(k.settle + 0.1f);
        ASSERT_TRUE(k.concealed(c)) << k.name;
        EXPECT_FALSE(Action(c)->IsCanTarget()) << k.name;
        EXPECT_FALSE(ModelShown(c)) << k.name;
        ASSERT_TRUE(k.held(c)) << k.name;
        EXPECT_TRUE(k.held(c)->activeSelf()) << k.name;
        c->health()->Damage(1, &Player()->gameObject());
        // Read with no step after the hit, so the ninja has to become a target within the Damage
        // call itself. Only the look may take its time, which is why the model and the cover are
        // checked after another wait.
        EXPECT_FALSE(k.concealed(c)) << k.name;
        EXPECT_TRUE(Action(c)->IsCanTarget()) << k.name;
        Run(k.settle + 0.1f);
        EXPECT_TRUE(ModelShown(c)) << k.name;
        EXPECT_FALSE(k.held(c)->activeSelf()) << k.name;
    }
}

TEST_F(NinjaSkills, NinjaDyingConcealedGivesBackOneCoverAndLaterNinjasGetDistinctOnes) {
    for (const Concealer& k : kConcealers) {
        ks::Character* c = Ninja(k.skill);
        k.conceal(c);
        Run(k.settle + 0.1f);
        ks::GameObject* cover = k.held(c);
        ASSERT_NE(cover, nullptr) << k.name;
        ObjectPoolManager::Pool& pool = k.pool(*pools);
        ASSERT_EQ(pool.Count(), 0) << k.name;
        // Death, then the body taken out of play, then destroyed: the cover goes back once.
        c->health()->Kill();
        // Each of these three ways out of play could give the cover back. A second return would
        // put the same object in the pool twice, and two later ninjas would share one cover. The
        // cover itself outlives the ninja, but c is not to be used after Destroy.
        c->gameObject().SetActive(false);
        engine.scene().Destroy(&c->gameObject());
        Step();
        EXPECT_EQ(pool.Count(), 1) << k.name;
        EXPECT_FALSE(cover->activeSelf()) << k.name;
        // With one cover in the pool, one of these two takes it and the other needs a new one.
        ks::Character* a = Ninja(k.skill, {2, 3});
        ks::Character* b = Ninja(k.skill, {-2, 3});
        ASSERT_NE(k.held(a), nullptr) << k.name;
        ASSERT_NE(k.held(b), nullptr) << k.name;
        EXPECT_NE(k.held(a), k.held(b)) << k.name;
        EXPECT_TRUE(k.held(a) == cover || k.held(b) == cover) << k.name;
    }
}

TEST_F(NinjaSkills, ChangeStillPendingAtDeathNeverShowsTheReturnedCover) {
    for (const Concealer& k : kConcealers) {
        if (k.settle <= 0.0f) continue;  // vanishing has nothing pending
        ks::Character* c = Ninja(k.skill);
        ks::GameObject* cover = k.held(c);
        ASSERT_NE(cover, nullptr) << k.name;
        k.conceal(c);
        // Killed in the same frame, before the delayed swap is due. If the swap were not dropped,
        // it would switch on a cover the ninja no longer owns; for camo that would happen 0.2 s
        // into the second that follows.
        c->health()->Kill();
        Run(1.0f);
        EXPECT_FALSE(cover->activeSelf()) << k.name;
        EXPECT_TRUE(Action(c)->IsCanTarget()) << k.name;
    }
}

TEST_F(NinjaSkills, NinjaTakenOutOfPlayAndBackHoldsOneFreshCover) {
    for (const Concealer& k : kConcealers) {
        ks::Character* c = Ninja(k.skill);
        ObjectPoolManager::Pool& pool = k.pool(*pools);
        k.conceal(c);
        Run(k.settle + 0.1f);
        // Switching the ninja off gives the cover back at once, and switching it on borrows one
        // again, so the pool count goes from 0 to 1 and back without a step. The concealment is
        // not carried over.
        c->gameObject().SetActive(false);
        EXPECT_EQ(pool.Count(), 1) << k.name;
        EXPECT_EQ(k.held(c), nullptr) << k.name;
        c->gameObject().SetActive(true);
        EXPECT_EQ(pool.Count(), 0) << k.name;
        ASSERT_NE(k.held(c), nullptr) << k.name;
        EXPECT_FALSE(k.concealed(c)) << k.name;
        EXPECT_TRUE(ModelShown(c)) << k.name;
    }
}

TEST_F(NinjaSkills, EachChangeOfConcealmentShowsOnePuffAtTheNinja) {
    ks::Character* c = Ninja(SKILL::HIDE, {1, 4});
    auto* hide = Skill<NinjaSkill_Hide>(c);
    hide->HideOut(true);
    hide->HideOut(true);  // already hidden: nothing new
    ASSERT_EQ(ActiveSmokes(), 1);
    EXPECT_EQ(smoke->SmokeList.front()->transform().position(), (ks::Vec2{1, 4}));
    Run(1.0f);
    EXPECT_EQ(ActiveSmokes(), 0);  // blown away, free again
    hide->HideOut(false);
    EXPECT_EQ(ActiveSmokes(), 1);
    // Still one entry after two puffs: the second used the first one's object again.
    EXPECT_EQ(smoke->SmokeList.size(), 1u);
}

TEST_F(NinjaSkills, HidingSkillsAlternateTheirPhasesAndLeavingTheStateBringsThemOut) {
    for (SKILL skill : {SKILL::HIDE, SKILL::VANISH}) {
        SCOPED_TRACE(static_cast<int>(skill));
        ks::Character* c = Ninja(skill);
        auto* hiding = Skill<NinjaSkill_Hiding>(c);
        ASSERT_NE(hiding, nullptr);
        // Hidden phases last 2 s and visible ones 1 s, starting hidden at time 0. The checks fall
        // at 1.5 s (hidden), 2.1 s and 2.9 s (visible) and 3.2 s (hidden again), so they lie on
        // both sides of the changes at 2 s and 3 s.
        hiding->TimeOut = 1.0f;
        hiding->LifeTimeSkill = 2.0f;
        hiding->CountDownTimer = 0.0f;
        Step();
        EXPECT_TRUE(hiding->IsHide());
        EXPECT_FALSE(Action(c)->IsCanTarget());
        Run(1.5f);
        EXPECT_TRUE(hiding->IsHide());
        Run(0.6f);
        EXPECT_FALSE(hiding->IsHide());
        EXPECT_TRUE(Action(c)->IsCanTarget());
        // In sight for the whole visible phase, then hidden again.
        Run(0.8f);
        EXPECT_FALSE(hiding->IsHide());
        Run(0.3f);
        ASSERT_TRUE(hiding->IsHide());
        // Both states hold the same ninja action, yet leaving one must still bring the ninja out,
        // with no step in between.
        c->brain()->TransitionToState("Chase");
        EXPECT_FALSE(hiding->IsHide());
        EXPECT_TRUE(Action(c)->IsCanTarget());
    }
}

TEST_F(NinjaSkills, CoverHoldsToTheHiddenNinja) {
    ks::Character* c = Ninja(SKILL::HIDE);
    auto* hide = Skill<NinjaSkill_Hide>(c);
    hide->HideOut(true);
    Run(0.6f);
    c->transform().SetPosition({3, 7});
    auto* rotation = c->FindAbility<CharacterRotation2D>();
    ASSERT_NE(rotation, nullptr);
    // With the mode at None the rotation ability has no mode of its own to turn the body away from
    // the 40 degrees set next.
    rotation->SwitchRotationType(CharacterRotation2D::RotationModes::None);
    rotation->RotateFixAngle(40.0f);
    Step();
    EXPECT_EQ(hide->HideTemplate->transform().position(), (ks::Vec2{3, 7}));
    EXPECT_NEAR(hide->HideTemplate->transform().rotation(), 40.0f, 1e-3f);
}

TEST_F(NinjaSkills, VanishTrailFollowsAndLingersWhileTheNinjaStands) {
    ks::Character* c = Ninja(SKILL::VANISH);
    auto* vanish = Skill<NinjaSkill_Vanish>(c);
    ASSERT_NE(vanish->VanishPartical.Get(), nullptr);
    vanish->HideOut(true);
    EXPECT_FALSE(ModelShown(c));  // at once, no delay
    auto* movement = c->FindAbility<ks::CharacterMovement>();
    movement->SetWalkSpeed(3.0f);
    movement->SetMovement({1, 0});
    Run(0.2f);
    // Kept from the walk, to be compared with the value once the ninja stands still.
    const float moving = vanish->VanishPartical->lifetimeMax;
    EXPECT_NEAR(vanish->VanishTemplate->transform().position().x, c->transform().position().x, 0.06f);
    // Proves that the ninja really walked (3 units a second for 0.2 s is about 0.6), since a trail
    // that never moved would otherwise pass the check above.
    EXPECT_GT(c->transform().position().x, 0.3f);
    movement->SetMovement({});
    // Moved by hand while its movement is zero: the trail has to follow the new place, but the
    // ninja still counts as standing, so the particle lifetime is scaled by the slow factor.
    c->transform().SetPosition({-2, 5});
    Run(0.1f);
    EXPECT_LT(ks::Vec2::Distance(vanish->VanishTemplate->transform().position(), c->transform().position()),
              0.06f);
    EXPECT_FLOAT_EQ(vanish->VanishPartical->lifetimeMax, moving * NinjaSkill_Vanish::kSlowLifetimeFactor);
}

}  // namespace
}  // namespace ninja_test
