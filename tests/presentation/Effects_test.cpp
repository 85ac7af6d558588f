/*
 * Tests the short-lived visuals of a fight: particle bursts, rings, spot marks, fades, scrolling
 * textures and a ramp that switches height levels. The Effects fixture owns an engine on a manual
 * clock, and Step and Run move it in fixed slices, so each test places its checks at known times
 * before and after an effect should end. Most tests build an object switched off, set it up and
 * then activate it, because these components begin their work when enabled. Pooled effects are
 * also followed through a second use, to show that they return once and come out again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "GameStatics.h"
#include "platform/anim/TweenManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/BossEffects.h"
#include "presentation/DrawCircle.h"
#include "presentation/FadeSpriteScript.h"
#include "presentation/LoopingMaterial.h"
#include "presentation/ParticalControll.h"
#include "presentation/ToggleHeightLevel.h"
#include "presentation/TurnOffLoopPartical.h"

namespace {

// An engine on a manual clock with the systems that step particles and tweens.
class Effects : public ::testing::Test {
protected:
    // Game statics outlive a single test, so they are reset here and again in the destructor to
    // keep one test from affecting the next.
    Effects() : engine(std::make_unique<ks::ManualClock>(), 5) {
        ResetGameStatics();
        engine.AddSystem<ks::TweenManager>();
        render = &engine.AddSystem<ks::RenderSystem>(engine);
    }
    ~Effects() override {
        // Objects are destroyed while the engine and the statics still exist, and only then are
        // the statics reset. The engine itself goes last, as a member.
        engine.scene().DestroyNonPersistent();
        ResetGameStatics();
    }

    void Step(float dt = 0.05f) { engine.Step(dt); }
    void Run(float seconds) {
        // Adding a half rounds to the nearest count of steps. Without it, a quotient just under a
        // whole number, such as 0.6 / 0.05, could lose a step.
        for (int i = 0, n = static_cast<int>(seconds / 0.05f + 0.5f); i < n; ++i) Step();
    }

    // A one-shot system: a burst of particles living `life` seconds.
    static ks::ParticleSystem* Burst(ks::GameObject& o, float life) {
        auto* p = o.AddComponent<ks::ParticleSystem>();
        p->looping = false;
        p->duration = 0.1f;
        p->rateOverTime = 0.0f;
        p->bursts = {ks::ParticleBurst{0.0f, 5}};
        p->lifetimeMin = p->lifetimeMax = life;
        return p;
    }

    ks::Engine engine;
    ks::RenderSystem* render = nullptr;
};

TEST_F(Effects, AParticleEffectEndsOnceItsLastSystemHasPlayedOut) {
    struct Case {
        bool destroy;
        const char* name;
    };
    for (const Case c : {Case{false, "hidden"}, Case{true, "destroyed"}}) {
        SCOPED_TRACE(c.name);
        ks::GameObject* fx = engine.scene().CreateObject("Fx");
        fx->SetActive(false);
        Burst(*fx, 0.3f);
        ks::GameObject* child = engine.scene().CreateObject("Trail", &fx->transform());
        Burst(*child, 1.0f);  // outlives the parent's own particles
        auto* control = fx->AddComponent<ParticalControll>();
        control->IsDestroy = c.destroy;
        int done = 0;
        control->Done_callBack = [&done] { ++done; };
        ks::Ref<ks::GameObject> ref(fx);
        fx->SetActive(true);
        // At 0.6 seconds the parent's particles, living 0.3, are gone, but the child's live for
        // 1.0. The end has to wait for the whole hierarchy.
        Run(0.6f);
        EXPECT_EQ(done, 0) << "ended while its child still had particles";
        EXPECT_TRUE(fx->activeSelf());
        // Now 1.4 seconds in, past the child's lifetime as well.
        Run(0.8f);
        EXPECT_EQ(done, 1);
        // Destruction takes effect with a step, after which the Ref tests false.
        Step();
        if (c.destroy) {
            EXPECT_FALSE(ref) << "not destroyed";
        } else {
            ASSERT_TRUE(ref);
            EXPECT_FALSE(fx->activeSelf());
            // Shown again, it ends again, once.
            fx->SetActive(true);
            Run(1.5f);
            EXPECT_EQ(done, 2);
            engine.scene().Destroy(fx);
            Step();
        }
    }
}

TEST_F(Effects, AnEffectHiddenEarlyCallsNoEndForThatShowing) {
    ks::GameObject* fx = engine.scene().CreateObject("Fx");
    fx->SetActive(false);
    Burst(*fx, 1.0f);
    int done = 0;
    fx->AddComponent<ParticalControll>()->Done_callBack = [&done] { ++done; };
    fx->SetActive(true);
    Run(0.2f);
    fx->SetActive(false);
    // Far longer than the burst would have lasted, so an end left pending when the object was
    // hidden would have fired by now.
    Run(2.0f);
    EXPECT_EQ(done, 0);
    fx->SetActive(true);
    Run(1.5f);
    // Only the second showing ran to its end, hence one call and not two.
    EXPECT_EQ(done, 1);
}

TEST_F(Effects, APooledBurstGoesBackOnceAndIsReused) {
    ks::GameObject* first = BossEffects::Burst(engine, {2, 3}, ks::Color::Red());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().position(), (ks::Vec2{2, 3}));
    Run(0.2f);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_GT(first->GetComponent<ks::ParticleSystem>()->particleCount(), 0);
    Run(1.0f);
    EXPECT_FALSE(first->activeSelf());
    // The pool counts idle bursts, so one that has come back makes it 1.
    EXPECT_EQ(BossEffects::Of(engine).bursts.Count(), 1);
    ks::GameObject* second = BossEffects::Burst(engine, {0, 0}, ks::Color::White());
    EXPECT_EQ(second, first) << "a played-out burst is not reused";
    Run(1.2f);
    // A burst returned twice would be counted as 2 here, and the pool could then give the same
    // object to two users.
    EXPECT_EQ(BossEffects::Of(engine).bursts.Count(), 1) << "the burst went back more than once";
}

TEST_F(Effects, LoopingIsOnAtEveryEnableAndOffWhenAsked) {
    ks::GameObject* fx = engine.scene().CreateObject("Fx");
    fx->SetActive(false);
    ks::ParticleSystem* p = Burst(*fx, 0.2f);
    auto* loop = fx->AddComponent<TurnOffLoopPartical>();
    fx->SetActive(true);
    // Burst switched looping off, so finding it on shows that enabling the object set it.
    EXPECT_TRUE(p->looping);
    Run(1.0f);
    // One second is well beyond the 0.2 lifetime and the 0.1 duration, so only looping can have
    // kept it alive.
    EXPECT_TRUE(p->IsAlive());
    loop->TurnLoop(false);
    Run(1.0f);
    EXPECT_FALSE(p->IsAlive()) << "a system with looping off must play out";
    fx->SetActive(false);
    fx->SetActive(true);
    EXPECT_TRUE(p->looping);
}

TEST_F(Effects, ARingPlacesItsPointsFromTwentyDegreesInLocalSpace) {
    ks::GameObject* o = engine.scene().CreateObject("Ring");
    auto* line = o->AddComponent<ks::LineRenderer>();
    auto* ring = o->AddComponent<DrawCircle>();
    struct Case {
        int segments;
        float xr, yr;
        int points;
    };
    // A ring has one point more than its segments, since the last repeats the first. Asking for 0
    // segments gives 4 points, the three sides of a triangle. The same ring goes from 5 to 51 to 4
    // points, so Init has to replace the old ones.
    for (const Case c : {Case{4, 2.0f, 1.0f, 5}, Case{50, 5.0f, 5.0f, 51}, Case{0, 1.0f, 1.0f, 4}}) {
        ring->segments = c.segments;
        ring->Init(c.xr, c.yr);
        ASSERT_EQ(line->positionCount(), c.points) << c.segments;
        const int used = c.points - 1;
        for (int i = 0; i < c.points; ++i) {
            // Angles start at 20 degrees and are measured from the y axis, with sine giving x and
            // cosine y. With radii 2 and 1 the first point is about (0.68, 0.94).
            const float a = (20.0f + 360.0f / static_cast<float>(used) * static_cast<float>(i)) *
                            std::numbers::pi_v<float> / 180.0f;
            EXPECT_NEAR(line->positions()[static_cast<size_t>(i)].x, std::sin(a) * c.xr, 1e-4f);
            EXPECT_NEAR(line->positions()[static_cast<size_t>(i)].y, std::cos(a) * c.yr, 1e-4f);
        }
        EXPECT_FALSE(line->useWorldSpace);
        EXPECT_FLOAT_EQ(line->width, 0.06f);
    }
    // The last point closes the ring on the first.
    EXPECT_NEAR(line->positions().front().x, line->positions().back().x, 1e-4f);
    ring->SetDeactive();
    EXPECT_FALSE(line->enabled());
    ring->SetActive();
    EXPECT_TRUE(line->enabled());
}

TEST_F(Effects, ASpotMarkShowsForItsTimeThenGoesBackAndWaitsOutAPause) {
    // A mark without a radius, or without a duration, is refused and yields null.
    EXPECT_EQ(BossEffects::MarkSpot(engine, {0, 0}, 0.0f, 1.0f), nullptr);
    EXPECT_EQ(BossEffects::MarkSpot(engine, {0, 0}, 1.0f, 0.0f), nullptr);
    ks::GameObject* spot = BossEffects::MarkSpot(engine, {4, -2}, 1.5f, 1.0f);
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->transform().position(), (ks::Vec2{4, -2}));
    auto* line = spot->GetComponent<ks::LineRenderer>();
    ASSERT_NE(line, nullptr);
    float far = 0.0f;
    // The points are relative to the spot, so their greatest length is the radius, although the
    // object stands at (4, -2).
    for (ks::Vec2 p : line->positions()) far = std::max(far, p.Length());
    EXPECT_NEAR(far, 1.5f, 1e-4f);
    Run(0.5f);
    engine.SetTimeScale(0.0f);
    // Three seconds at time scale 0 must not use up the mark's one second. Half of it is still
    // left afterwards, and the next 0.6 seconds cover that.
    Run(3.0f);
    EXPECT_TRUE(spot->activeSelf()) << "a paused fight must keep its marks";
    engine.SetTimeScale(1.0f);
    Run(0.6f);
    EXPECT_FALSE(spot->activeSelf());
    EXPECT_EQ(BossEffects::MarkSpot(engine, {0, 0}, 1.0f, 1.0f), spot) << "the ring is not reused";
    // The idle ring was taken out for the new mark, so none is left in the pool.
    EXPECT_EQ(BossEffects::Of(engine).spots.Count(), 0);
}

TEST_F(Effects, ASpriteFadesOncePerShowingStartingWithTheFirst) {
    ks::GameObject* o = engine.scene().CreateObject("Fade");
    o->SetActive(false);
    auto* look = o->AddComponent<ks::SpriteRenderer>();
    auto* fade = o->AddComponent<FadeSpriteScript>();
    fade->startColor = ks::Color{1, 0, 0, 1};
    fade->colorToFade = ks::Color{1, 0, 0, 0};
    fade->fadeDuration = 1.0f;
    fade->delayTime = 0.5f;
    o->SetActive(true);
    Step();
    EXPECT_EQ(fade->fadesStarted(), 1) << "the first enable and the start made two fades";
    // The clock stands at 0.45, just inside the delay of 0.5.
    Run(0.4f);
    EXPECT_FLOAT_EQ(look->color.a, 1.0f) << "faded during its delay";
    // At 1.05 the fade is about halfway through its second; by 2.05 it has passed its end at 1.5.
    Run(0.6f);
    EXPECT_GT(look->color.a, 0.0f);
    EXPECT_LT(look->color.a, 1.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(look->color.a, 0.0f);
    o->SetActive(false);
    o->SetActive(true);
    // Enabling starts the new fade at once, without a step, and puts the start colour back over
    // the faded one.
    EXPECT_EQ(fade->fadesStarted(), 2);
    EXPECT_FLOAT_EQ(look->color.a, 1.0f) << "a new showing starts from startColor";
}

TEST_F(Effects, AScrollingTextureMovesItsWindowAndWraps) {
    ks::GameObject* o = engine.scene().CreateObject("Lava");
    auto* look = o->AddComponent<ks::SpriteRenderer>();
    look->sprite = "tests/strip";
    // Registers the image size by hand, because the source rectangle is worked out in pixels and
    // no image is loaded here.
    render->spriteSizes().Set("tests/strip", {64, 200});
    auto* scroll = o->AddComponent<LoopingMaterial>();
    Step();
    EXPECT_FLOAT_EQ(scroll->textureOffset.y, 0.0f) << "scrolled without a material";
    scroll->material = look;
    scroll->speedMove = 250.0f;  // a quarter of the image a frame
    Step();
    EXPECT_FLOAT_EQ(scroll->textureOffset.y, 0.25f);
    ASSERT_TRUE(look->sourceRect.has_value());
    EXPECT_EQ(*look->sourceRect, (ks::PixelRect{0, 25, 64, 100}));
    // Five frames at 0.25 add up to 1.25, which wraps back to 0.25.
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_NEAR(scroll->textureOffset.y, 0.25f, 1e-5f) << "the offset did not wrap";
}

// A ramp: the player leaves its trigger, and what stands on the new height takes over.
class HeightSwitch : public Effects {
protected:
    HeightSwitch() {
        ks::GameObject* ramp = engine.scene().CreateObject("Ramp");
        toggle = ramp->AddComponent<ToggleHeightLevel>();
        toggle->height = 2.0f;
        upper = engine.scene().CreateObject("Upper");
        upper->SetActive(false);
        lower = engine.scene().CreateObject("Lower");
        toggle->enableCollider = {upper};
        toggle->disableCollider = {lower};
    }
    // Gives an object a collider to pass to OnTriggerExit2D, which the tests call directly instead
    // of stepping physics.
    ks::Collider* Body(ks::GameObject& o) { return o.AddComponent<ks::BoxCollider2D>(); }

    ToggleHeightLevel* toggle = nullptr;
    ks::GameObject* upper = nullptr;
    ks::GameObject* lower = nullptr;
};

TEST_F(HeightSwitch, ThePlayersParentMovesToItsPlaceAtTheNewHeight) {
    ks::GameObject* holder = engine.scene().CreateObject("Holder");
    holder->transform().SetPosition({1, 1});
    ks::GameObject* player = engine.scene().CreateObject("Player", &holder->transform());
    player->tag = "Player";
    player->transform().SetPosition({3, 5});
    toggle->OnTriggerExit2D(Body(*player));
    EXPECT_TRUE(upper->activeSelf());
    EXPECT_FALSE(lower->activeSelf());
    // The parent moves to where the player stands, while the player keeps its world position, so
    // its offset from the parent shrinks from (2, 4) to nothing.
    EXPECT_EQ(holder->transform().position(), (ks::Vec2{3, 5}));
    EXPECT_FLOAT_EQ(holder->transform().localZ(), 2.0f);
    EXPECT_EQ(player->transform().position(), (ks::Vec2{3, 5})) << "the player was moved";
}

TEST_F(HeightSwitch, NothingChangesWithoutAParentOrWhenAlreadyThere) {
    struct Case {
        const char* name;
        bool parent;
        float parentZ;
        const char* tag;
    };
    // Each row breaks a single condition and meets the others. The rows can share one toggle
    // because none of them may change it.
    const Case table[] = {{"no parent", false, 0.0f, "Player"},
                          {"already at the height", true, 2.0f, "Player"},
                          {"not the player", true, 0.0f, "Enemy"}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        ks::GameObject* holder = engine.scene().CreateObject("Holder");
        // In the second row this equals the toggle's own height of 2, which marks the player as
        // already there.
        holder->transform().SetLocalZ(c.parentZ);
        ks::GameObject* who = engine.scene().CreateObject("Who", c.parent ? &holder->transform() : nullptr);
        who->tag = c.tag;
        who->transform().SetPosition({7, 7});
        toggle->OnTriggerExit2D(Body(*who));
        EXPECT_FALSE(upper->activeSelf());
        EXPECT_TRUE(lower->activeSelf());
        EXPECT_EQ(holder->transform().position(), (ks::Vec2{0, 0}));
        EXPECT_EQ(who->transform().position(), (ks::Vec2{7, 7}));
    }
    // A null collider has to be ignored, not dereferenced.
    toggle->OnTriggerExit2D(nullptr);
    EXPECT_FALSE(upper->activeSelf());
}

}  // namespace
