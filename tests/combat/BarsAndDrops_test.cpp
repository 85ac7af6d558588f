// The pooled bars, the hurt flash, corpses and money drops.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "combat/DieObject.h"
#include "combat/HazardTemplates.h"
#include "combat/HealthAndGunStateBar.h"
#include "combat/HurtFlashEffect.h"
#include "combat/ItemDrop.h"
#include "platform/framework/FollowTarget.h"
#include "platform/framework/ProgressBar.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"

namespace {

using combat_test::CombatFixture;

class BarsAndDrops : public CombatFixture {
protected:
    BarsAndDrops() { HazardTemplates::Register(engine, resources); }

    // An enemy with its pooled bar (the pools set by hand: there is no game manager here).
    ks::Character* BarredEnemy(bool alwaysVisible = true) {
        ks::Character* c = MakeCharacter("Rifle", {2.0f, 3.0f}, ks::CharacterType::AI);
        // The object stays inactive while the bar is added, so the pools and the visibility flag
        // are set before enabling makes the component take its bar.
        c->gameObject().SetActive(false);
        auto* bar = c->gameObject().AddComponent<HealthAndGunStateBar>();
        bar->pool = pools;
        bar->AlwaysVisible = alwaysVisible;
        c->gameObject().SetActive(true);
        return c;
    }

    // Active bar objects that follow `owner`.
    std::vector<ks::GameObject*> BarsFollowing(ks::GameObject& owner) {
        std::vector<ks::GameObject*> out;
        for (ks::FollowTarget* f : engine.scene().FindObjectsOfType<ks::FollowTarget>(false))
            if (f->target.Get() == &owner) out.push_back(&f->gameObject());
        return out;
    }

    // Empties the bar pool, failing on an object stored twice.
    int DrainBarPool() {
        std::set<ks::GameObject*> seen;
        int n = 0;
        // New returns null once the pool is empty, which ends the loop. Nothing taken here is put
        // back, so the pool stays empty afterwards.
        while (ks::GameObject* o = pools->progressPool.New()) {
            EXPECT_TRUE(seen.insert(o).second) << "a bar sits twice in its pool";
            ++n;
        }
        return n;
    }
};

// A character enabled, disabled, hidden and revived in any order holds at most one bar, and every
// bar it let go of is in the pool once.
TEST_F(BarsAndDrops, OneBarHeldAndReturnedOnce) {
    // Fall: dies with its hide still a second away.
    enum Step { Disable, Enable, Hide, Fall, Revive };
    // The steps run in order on a fresh enemy, and holdsBar is what must be true after the last
    // one.
    struct Row {
        const char* name;
        std::vector<Step> steps;
        bool holdsBar;
    };
    const Row rows[] = {
        {"disable then enable", {Disable, Enable}, true},
        {"enable twice without a hide", {Disable, Enable, Disable, Enable}, true},
        {"hide then disable", {Hide, Disable}, false},
        {"hide, disable, enable", {Hide, Disable, Enable}, true},
        {"hide then revive", {Hide, Revive}, true},
        {"revived before its hide", {Fall, Revive}, true},
        {"revived before its hide, then hidden", {Fall, Revive, Hide}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ks::Character* c = BarredEnemy();
        ks::GameObject& o = c->gameObject();
        // Death must leave the object alone, so that the steps after a kill can still disable,
        // enable or revive it.
        c->health()->deathAction = ks::DeathAction::Nothing;
        for (Step s : row.steps) {
            if (s == Disable) o.SetActive(false);
            if (s == Enable) o.SetActive(true);
            if (s == Hide) c->health()->Kill();
            if (s == Fall) {
                // The one-second delay is set only around this kill. It goes back to zero so that
                // a later Hide in the same row, as in Fall, Revive, Hide, takes effect at once.
                // Each step runs a single frame, so a Revive after Fall comes well inside that
                // second.
                c->health()->delayBeforeDestruction = 1.0f;
                c->health()->Kill();
                c->health()->delayBeforeDestruction = 0.0f;
            }
            if (s == Revive) c->health()->Revive();
            Frames(1);
        }
        auto* bar = o.GetComponent<HealthAndGunStateBar>();
        const std::vector<ks::GameObject*> following = BarsFollowing(o);
        // The scene and the component must agree: a held bar follows the owner and is returned by
        // progressBar, while a released one does neither. For Hide then Disable that means no
        // follower, a null pointer and one bar in the pool.
        EXPECT_EQ(following.size(), row.holdsBar ? 1u : 0u);
        EXPECT_EQ(bar->progressBar() != nullptr, row.holdsBar);
        // One bar object was ever made for this character: the held one or the stored one.
        EXPECT_EQ(DrainBarPool(), row.holdsBar ? 0 : 1);
        // The owner goes and the pool is emptied once more, so the next row starts with no stored
        // bar and its count concerns its own enemy alone.
        engine.scene().Destroy(&o);
        Frames(1);
        DrainBarPool();
    }
}

TEST_F(BarsAndDrops, BarFollowsItsOwnerAndShowsHealthAndGun) {
    ks::Character* c = BarredEnemy();
    auto* bar = c->gameObject().GetComponent<HealthAndGunStateBar>();
    c->health()->Damage(25, nullptr);
    // Bar 2 is set to 1 in a range from 0 to 4, which is the 0.25 expected below.
    bar->UpdateBar(2, 1.0f, 0.0f, 4.0f, true);
    c->transform().SetPosition({5.0f, 7.0f});
    // The bar is moved by its follow component, so a frame has to pass before its position can be
    // compared.
    Frames(1);
    ks::GameObject* object = bar->progressBar();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->name, "HealthBar |Rifle");
    EXPECT_NEAR(object->transform().position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(object->transform().position().y, 7.0f + bar->HealthBarOffset.y, 1e-4f);
    const auto bars = object->GetComponentsInChildren<ks::ProgressBar>(true);
    ASSERT_EQ(bars.size(), 3u);
    // The bars are read by child order, so reordering the children of the bar template breaks
    // these indices. Damage of 25 leaving 0.75 means the enemy started with 100 health.
    EXPECT_NEAR(bars[0]->progress(), 0.75f, 1e-4f);
    EXPECT_NEAR(bars[2]->progress(), 0.25f, 1e-4f);
}

// A bar that is not always visible shows for DisplayDurationOnHit after each update.
TEST_F(BarsAndDrops, HiddenBarShowsForASecondAfterAnUpdate) {
    ks::Character* c = BarredEnemy(false);
    auto* bar = c->gameObject().GetComponent<HealthAndGunStateBar>();
    const auto bars = bar->progressBar()->GetComponentsInChildren<ks::ProgressBar>(true);
    Frames(1);
    EXPECT_TRUE(bars[0]->hidden);
    c->health()->Damage(10, nullptr);
    Frames(1);
    EXPECT_FALSE(bars[0]->hidden);
    // One frame and 0.9 s are still short of the one-second display. The next 0.2 s bring it to
    // about 1.1 s, past its end.
    Run(0.9f);
    EXPECT_FALSE(bars[0]->hidden);
    Run(0.2f);
    EXPECT_TRUE(bars[0]->hidden);
}

class HurtFlash : public CombatFixture {
protected:
    // Hands the character back through `c` and returns its flash. The sprite sits on the model
    // because that is the body the flash paints, and body is set while the object is inactive so
    // that it is known when the flash is enabled.
    HurtFlashEffect* Flashing(ks::Character*& c) {
        c = MakeCharacter("Target", {0.0f, 0.0f}, ks::CharacterType::AI);
        auto* sprite = c->model->AddComponent<ks::SpriteRenderer>();
        (void)sprite;
        c->gameObject().SetActive(false);
        auto* flash = c->gameObject().AddComponent<HurtFlashEffect>();
        flash->body = c->model.Get();
        c->gameObject().SetActive(true);
        return flash;
    }
};

// The flash hears hits beside any other hit listener, added before or after it.
TEST_F(HurtFlash, FlashesBesideOtherHitListeners) {
    ks::Character* c = nullptr;
    HurtFlashEffect* flash = Flashing(c);
    int otherHeard = 0;
    c->health()->OnHit.Add([&otherHeard](int, ks::GameObject*) { ++otherHeard; });
    c->health()->Damage(1, nullptr);
    EXPECT_EQ(otherHeard, 1);
    EXPECT_FLOAT_EQ(flash->fillPhase(), 1.0f);
    // The component's own phase and the one written to the sprite are checked separately, since
    // only the second is drawn.
    EXPECT_FLOAT_EQ(c->model->GetComponent<ks::SpriteRenderer>()->fillPhase, 1.0f);
    // Gone after a quarter of a second.
    Run(0.3f);
    EXPECT_FLOAT_EQ(flash->fillPhase(), 0.0f);
}

TEST_F(HurtFlash, HitDuringAFlashStartsItAgainFromFull) {
    ks::Character* c = nullptr;
    HurtFlashEffect* flash = Flashing(c);
    c->health()->Damage(1, nullptr);
    // About halfway through the quarter-second fade, so the phase lies strictly between nothing
    // and full.
    Run(0.12f);
    EXPECT_LT(flash->fillPhase(), 0.8f);
    EXPECT_GT(flash->fillPhase(), 0.0f);
    c->health()->Damage(1, nullptr);
    EXPECT_FLOAT_EQ(flash->fillPhase(), 1.0f);
    Run(0.12f);
    EXPECT_GT(flash->fillPhase(), 0.0f);
    // Together with the 0.12 s before it this makes 0.32 s since the second hit, beyond the
    // quarter second a flash lasts.
    Run(0.2f);
    EXPECT_FLOAT_EQ(flash->fillPhase(), 0.0f);
}

TEST_F(HurtFlash, DisabledMidFlashClearsThePaint) {
    ks::Character* c = nullptr;
    HurtFlashEffect* flash = Flashing(c);
    c->health()->Damage(1, nullptr);
    flash->SetEnabled(false);
    // No frame has run since the flash was disabled, so disabling itself has to clear the sprite;
    // a disabled component could not be relied on to finish the fade.
    EXPECT_FLOAT_EQ(c->model->GetComponent<ks::SpriteRenderer>()->fillPhase, 0.0f);
    // Off, it hears no hits.
    c->health()->Damage(1, nullptr);
    EXPECT_FLOAT_EQ(flash->fillPhase(), 0.0f);
}

// A corpse stays its time, then goes back to its own pool once and comes out again.
TEST_F(BarsAndDrops, CorpseReturnsToItsPoolOnceAndIsReused) {
    // Each kind of corpse has a pool of its own, so the counts below are read from the pool of
    // that kind.
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        ks::GameObject* corpse = pools->SpawnDieObject(kind);
        ASSERT_NE(corpse, nullptr);
        auto* die = corpse->GetComponent<DieObject>();
        ASSERT_NE(die, nullptr);
        // Stops 0.1 s before the corpse's time is up; the 0.2 s that follow carry it 0.1 s past.
        Run(die->timeDuration - 0.1f);
        EXPECT_TRUE(corpse->activeSelf());
        Run(0.2f);
        EXPECT_FALSE(corpse->activeSelf());
        // A second finish call on a corpse already stored must not store it again, or one object
        // could later be handed out as two corpses. The count therefore stays at 1.
        die->OnDoneShowAnim();
        EXPECT_EQ(pools->dieObjectPool[kind].Count(), 1);
        EXPECT_EQ(pools->SpawnDieObject(kind), corpse);
        corpse->SetActive(true);
        // The reused corpse has to count its whole time afresh and come back to the pool once
        // more.
        Run(die->timeDuration + 0.1f);
        EXPECT_EQ(pools->dieObjectPool[kind].Count(), 1);
    }
}

class MoneyDrop : public BarsAndDrops {
protected:
    // Makes a drop worth 15 at `at` that will fly to `goal`; the amount shows up as the text
    // "+15".
    ItemDrop* Drop(ks::Vec2 at, ks::GameObject* goal) {
        ks::InstantiateParams p;
        p.position = at;
        ks::GameObject* o = engine.Instantiate(resources.itemDrop, p);
        auto* drop = o->GetComponent<ItemDrop>();
        drop->InitData("pickups/coin_1", goal, 15);
        return drop;
    }
};

TEST_F(MoneyDrop, HopsBesideThenFliesToItsGoalAndIsGone) {
    ks::GameObject* soldier = engine.scene().CreateObject("Soldier");
    soldier->transform().SetPosition({0.0f, -6.0f});
    ItemDrop* drop = Drop({0.0f, 0.0f}, soldier);
    // The drop destroys itself on arrival, so the raw pointer must not be used after that. The Ref
    // turns false instead and can still be tested.
    ks::Ref<ItemDrop> ref(drop);
    EXPECT_EQ(drop->txtAmount->text, "+15");
    EXPECT_EQ(drop->sprIconItem->sprite, "pickups/coin_1");
    // Mid-hop, so the drop is above its starting height of 0. The next 0.52 s make 1.02 s in all,
    // by when it has landed at that height, at most one unit to the side.
    Run(0.5f);
    EXPECT_GT(drop->transform().position().y, 0.5f);
    Run(0.52f);
    EXPECT_TRUE(drop->isDoneJump);
    EXPECT_LE(std::abs(drop->transform().position().x), 1.0f);
    EXPECT_NEAR(drop->transform().position().y, 0.0f, 1e-4f);
    EXPECT_FALSE(drop->txtAmount->gameObject().activeSelf());
    // 6 units at 10 a second.
    Run(0.7f);
    EXPECT_FALSE(ref);
}

TEST_F(MoneyDrop, GoalGoneStopsTheDropWhereItIs) {
    ks::GameObject* soldier = engine.scene().CreateObject("Soldier");
    soldier->transform().SetPosition({0.0f, -6.0f});
    ItemDrop* drop = Drop({0.0f, 0.0f}, soldier);
    ks::Ref<ItemDrop> ref(drop);
    // The hop takes about a second, so the drop is some 0.2 s into its flight, roughly 2 of the 6
    // units, when its goal is destroyed.
    Run(1.2f);
    engine.scene().Destroy(soldier);
    // Lets the destruction take effect before the resting place is recorded.
    Frames(1);
    const ks::Vec2 at = drop->transform().position();
    // Far longer than the rest of the flight would take, so a drop still heading for the old spot
    // would have moved or gone.
    Run(2.0f);
    ASSERT_TRUE(ref);
    EXPECT_EQ(drop->transform().position(), at);
}

}  // namespace
