// The marks the bosses' attacks leave on the ground for the soldier to read.
#include <gtest/gtest.h>

#include "BossAttackFixture.h"
#include "bosses/boss5/AI_Action_Boss5_Dash.h"
#include "bosses/boss5/Boss5_IceCicle.h"
#include "bosses/boss5/Projecttile_ice_boss5.h"
#include "combat/IceCube.h"
#include "platform/framework/CharacterDash2D.h"
#include "platform/framework/DamageOnTouch.h"
#include "platform/framework/Health.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "presentation/BossEffects.h"
#include "presentation/DrawCircle.h"
#include "presentation/ParticalControll.h"
#include "presentation/TurnOffLoopPartical.h"

namespace {

// A boss 5 with its dash as the brain's only attack, complete enough to aim, dash and deal damage,
// and with the render system running for the particle effects.
class Boss5Marks : public bosses_test::BossAttackFixture {
protected:
    void SetUp() override {
        // Particles are stepped by the render system, as in the game.
        engine.AddSystem<ks::RenderSystem>(engine);
        AddSkeleton("boss_5");
        boss->AddComponent<ks::CharacterDash2D>();
        // Parented to the boss, so the damage area travels with it through the dash.
        ks::GameObject* area = engine.scene().CreateObject("DashArea", &boss->transform());
        area->AddComponent<ks::BoxCollider2D>();
        area->AddComponent<ks::DamageOnTouch>();
        dash = AddAttack<AI_Action_Boss5_Dash>();
        // One second of aim and 0.6 s of dash; the time limits in the tests below are built on
        // these. The record and the parts are set before the first Step, which initialises the
        // action.
        dash->dataDash = {1.0f, 0.6f, 35.0f};
        dash->damageDash = area;
        dash->characterBox = boss->AddComponent<ks::BoxCollider2D>();
    }
    // The rings up now.
    std::vector<ks::GameObject*> Rings() {
        std::vector<ks::GameObject*> up;
        for (DrawCircle* c : engine.scene().FindObjectsOfType<DrawCircle>())
            if (c->gameObject().activeInHierarchy()) up.push_back(&c->gameObject());
        return up;
    }
    AI_Action_Boss5_Dash* dash = nullptr;
};

TEST_F(Boss5Marks, TheAimIsMarkedUnderTheSoldierUntilTheDash) {
    target->transform().SetPosition({0, -6});
    Step();
    ASSERT_EQ(Rings().size(), 1u) << "no mark while it aims";
    ks::GameObject* ring = Rings()[0];
    EXPECT_EQ(ring->transform().position(), (ks::Vec2{0, -6}));
    target->transform().SetPosition({2, -5});
    Step();
    EXPECT_EQ(ring->transform().position(), (ks::Vec2{2, -5})) << "the mark stayed behind the soldier";
    // The limit leaves 0.2 s over the one second of aim.
    ASSERT_TRUE(RunUntil([&] { return dash->state == AI_Action_Boss5_Dash::DashState::DASH; }, 1.2f));
    Step();
    EXPECT_TRUE(Rings().empty()) << "the mark outlived the aim";
    // The next aim takes the same ring back from its pool.
    ASSERT_TRUE(RunUntil([&] { return dash->isDoneAction; }, 2.0f));
    // The attack is the brain's only state, so a reset is what makes it aim again.
    brain->ResetBrain();
    Step();
    ASSERT_EQ(Rings().size(), 1u);
    EXPECT_EQ(Rings()[0], ring);
}

TEST_F(Boss5Marks, AnAimLeftEarlyTakesItsMarkDown) {
    struct Idle : ks::AIAction {
        void PerformAction() override {}
    };
    // Gives the brain a second state to leave for; the action in it does nothing, so it can put up
    // no mark of its own.
    brain->AddAction("Think", boss->AddComponent<Idle>());
    target->transform().SetPosition({0, -6});
    Step();
    ASSERT_EQ(Rings().size(), 1u);
    brain->TransitionToState("Think");  // turned crazy, say, mid-aim
    // No Step comes in between: leaving the state has to take the ring down by itself, not some
    // later frame.
    EXPECT_TRUE(Rings().empty()) << "the mark outlived the attack";
    EXPECT_EQ(BossEffects::Of(engine).spots.Count(), 1) << "the ring did not go back";
}

TEST_F(Boss5Marks, TheDustTrailLoopsThroughTheDashAndThinsOutBeforeItsEnd) {
    ks::GameObject* fx = engine.scene().CreateObject("DashEffect", &boss->transform());
    auto* trail = fx->AddComponent<ks::ParticleSystem>();
    trail->duration = 0.3f;
    fx->AddComponent<TurnOffLoopPartical>();
    // Hidden at first, so that its turning active shows when the dash has begun.
    fx->SetActive(false);
    dash->Partical_Dash = fx;
    target->transform().SetPosition({0, -8});
    ASSERT_TRUE(RunUntil([&] { return fx->activeSelf(); }, 1.5f)) << "the trail never showed";
    EXPECT_TRUE(trail->looping);
    // 0.6 s of dash: the looping goes off at 0.3 s, a cycle of the trail before the end.
    for (int i = 0; i < 6; ++i) Step();
    // Six frames are 0.1 s of the dash, well short of the 0.3 s at which the looping ends.
    EXPECT_TRUE(trail->looping) << "off too early";
    // Counted from 0.1 s, the limit runs out at about 0.5 s, still inside the dash, so the next
    // check sees the effect before the dash's end hides it.
    ASSERT_TRUE(RunUntil([&] { return !trail->looping; }, 0.4f)) << "the looping never went off";
    EXPECT_TRUE(fx->activeSelf()) << "cut off instead of thinning out";
    ASSERT_TRUE(RunUntil([&] { return dash->isDoneAction; }, 1.5f));
    EXPECT_FALSE(fx->activeSelf());
}

// A volley is marked where the soldier stood, for as long as its shards fly; each shard that
// lands leaves a puff of ice that goes back to its pool once it has played out.
TEST_F(Boss5Marks, AnIceVolleyIsMarkedForItsFlightAndEachLandingPuffs) {
    ks::GameObject* launcherObject = engine.scene().CreateObject("IceGun", &boss->transform());
    auto* launcher = launcherObject->AddComponent<Boss5_IceCicle>();
    launcher->target = target;
    launcher->ProjectilesPerShot = 3;
    target->transform().SetPosition({0.0f, -6.0f});
    std::vector<Projecttile_ice_boss5*> shards;
    // The lambda holds the local list by reference, so it may be called only while this test body
    // runs.
    launcher->takeProjectile = [&](int) {
        ks::GameObject* o = Hidden("Shard");
        o->AddComponent<ks::Health>();
        auto* shard = o->AddComponent<Projecttile_ice_boss5>();
        shard->Speed = 30.0f;
        // Each landing gets a new hidden object built as an ice cube, as there is no pool to take
        // one from here.
        shard->IceSpot = [&] {
            ks::GameObject* spot = Hidden("Ice");
            IceCube::BuildTemplate(*spot);
            return spot;
        };
        shards.push_back(shard);
        return o;
    };
    // With the brain running, the dash would put up its own ring and spoil the count of one below.
    brain->SetEnabled(false);  // only the launcher here
    launcher->UseWeapon();
    // All three shards leave within the one UseWeapon call, before any frame has passed.
    ASSERT_EQ(shards.size(), 3u);
    ASSERT_EQ(Rings().size(), 1u) << "one mark a volley";
    EXPECT_EQ(Rings()[0]->transform().position(), (ks::Vec2{0, -6}));
    for (Projecttile_ice_boss5* s : shards) {
        // Stopped and then killed by hand, the shards land at once, with no need to fly to the
        // target.
        s->SetShouldMove(false);
        s->health()->Kill();
    }
    std::vector<ParticalControll*> puffs;
    for (ParticalControll* p : engine.scene().FindObjectsOfType<ParticalControll>())
        if (p->gameObject().activeInHierarchy()) puffs.push_back(p);
    EXPECT_EQ(puffs.size(), 3u);
    // A condition that never holds makes RunUntil simply pass the time. The ring must still be up
    // after 1.9 s and gone after about 2.1 s, even though every shard has already landed: it goes
    // by time, not by the shards.
    RunUntil([] { return false; }, 1.9f);
    EXPECT_EQ(Rings().size(), 1u) << "the mark went before the shards' flight time";
    RunUntil([] { return false; }, 0.2f);
    EXPECT_TRUE(Rings().empty());
    // The pointers taken earlier are still good because a finished puff is hidden for reuse and
    // not destroyed.
    for (ParticalControll* p : puffs) EXPECT_FALSE(p->gameObject().activeSelf()) << "a puff never ended";
    EXPECT_EQ(BossEffects::Of(engine).bursts.Count(), 3);
}

}  // namespace
