/*
 * Checks when particles are emitted, how long they live and when a system counts as finished. Time
 * moves either through engine steps or through a direct Simulate call on the system. Particle
 * counts and the play state are read from the system itself, while positions and colours are read
 * from the polygons in the draw list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RenderFixture.h"
#include "platform/render/ParticleSystem.h"

namespace ks {
namespace {

struct ParticleFixture : test::RenderFixture {
    // A burst of 5 at time 0 and no steady emission; particles live 0.5 s.
    ParticleSystem* Burst(bool loop, Vec2 at = {}) {
        GameObject* o = engine.scene().CreateObject("Fx");
        o->transform().SetPosition(at);
        // The object stays inactive during setup so that play starts with these settings.
        // Activating it emits the burst at once, so callers see 5 particles before any step.
        o->SetActive(false);
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->looping = loop;
        ps->duration = 1.0f;
        ps->rateOverTime = 0;
        ps->bursts = {{0.0f, 5}};
        ps->lifetimeMin = ps->lifetimeMax = 0.5f;
        o->SetActive(true);
        return ps;
    }
    void Run(float seconds) {
        // The small margin keeps rounding in t from adding a step: 0.45 s gives 9 steps of 0.05 s.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine.Step(0.05f);
    }
};

TEST(ParticleSystem, OneShotBurstLivesOutItsLifetimeThenIsNoLongerAlive) {
    ParticleFixture f;
    ParticleSystem* ps = f.Burst(false);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_TRUE(ps->IsAlive());
    // The particles live 0.5 s, so they are all there at 0.45 s and gone at 0.55 s. The last run
    // ends at 1.05 s, just past the 1 s cycle.
    f.Run(0.45f);
    EXPECT_EQ(ps->particleCount(), 5);
    f.Run(0.1f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->IsAlive()) << "still emitting until the 1 s cycle ends";
    f.Run(0.5f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->IsAlive());
}

TEST(ParticleSystem, LoopingBurstsRepeatEveryCycleUntilStopped) {
    ParticleFixture f;
    ParticleSystem* ps = f.Burst(true);
    f.Run(1.0f);
    EXPECT_EQ(ps->particleCount(), 5) << "the second cycle's burst";
    f.Run(3.0f);
    EXPECT_TRUE(ps->IsAlive());
    // At 4 s a cycle has just begun and its burst is still out, so stopping ends emission but
    // leaves the system alive. Another 0.55 s outlasts those particles.
    ps->Stop();
    EXPECT_TRUE(ps->IsAlive()) << "stopped but particles still out";
    f.Run(0.55f);
    EXPECT_FALSE(ps->IsAlive());
    ps->Play();
    // Passing true removes the live particles too, so nothing has to run out first.
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST(ParticleSystem, RateEmitsOverTimeWithinTheCap) {
    ParticleFixture f;
    ParticleSystem* ps = f.Burst(true);
    ps->bursts.clear();
    // Activation already emitted the burst of 5, which would spoil the counts below.
    ps->Clear();
    ps->rateOverTime = 20;
    ps->lifetimeMin = ps->lifetimeMax = 10;
    ps->maxParticles = 15;
    // 20 per second for 0.5 s gives 10. Another second would bring 30, but the cap holds at 15;
    // with a 10 s lifetime none die meanwhile.
    f.Run(0.5f);
    EXPECT_EQ(ps->particleCount(), 10);
    f.Run(1.0f);
    EXPECT_EQ(ps->particleCount(), 15);
    ps->rateOverTime = 1e30f;  // an absurd rate is capped, not overflowed
    f.Run(0.1f);
    EXPECT_EQ(ps->particleCount(), 15);
}

TEST(ParticleSystem, DisablingClearsAndEnablingReplaysAndIsSeededByTheEngine) {
    auto positions = [](uint64_t seed) {
        test::RenderFixture f;
        // Seeded before the system exists, so whatever it draws from the engine's generator
        // follows from this seed.
        f.engine.random().SetSeed(seed);
        auto* ps = f.Make("Fx")->AddComponent<ParticleSystem>();
        ps->rateOverTime = 0;
        ps->bursts = {{0.0f, 3}};
        ps->speedMin = 1;
        ps->speedMax = 4;
        ps->Play();
        ps->Simulate(0.5f);
        std::vector<Vec2> out;
        // The first outline point stands in for a particle's position.
        for (const DrawCommand& c : f.render.BuildDrawList().commands())
            out.push_back(std::get<PolygonCommand>(c.item).points.front());
        return out;
    };
    EXPECT_EQ(positions(42), positions(42));
    EXPECT_NE(positions(42), positions(43));

    ParticleFixture f;
    ParticleSystem* ps = f.Burst(false);
    ps->gameObject().SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    ps->gameObject().SetActive(true);
    EXPECT_EQ(ps->particleCount(), 5);
    f.engine.scene().Destroy(ps);
    EXPECT_FALSE(ps->IsAlive()) << "a destroyed system is not alive";
}

TEST(ParticleSystem, ZeroGravityKeepsStraightLinesAndColourFadesOverLife) {
    ParticleFixture f;
    ParticleSystem* ps = f.Burst(false, {1, 1});
    // Removes the starting burst, so that the one particle emitted below, with the new settings,
    // is alone in the list.
    ps->Clear();
    ps->spread = 0;
    ps->direction = 0;
    ps->speedMin = ps->speedMax = 2;
    ps->lifetimeMin = ps->lifetimeMax = 1;
    ps->colorStart = Color::White();
    ps->colorEnd = Color::White().WithAlpha(0);
    ps->Emit(1);
    ps->Simulate(0.5f);
    const auto& cmds = f.render.BuildDrawList().commands();
    ASSERT_EQ(cmds.size(), 1u);
    const auto& disc = std::get<PolygonCommand>(cmds[0].item);
    const float half = ps->sizeStart / 2;
    // The system is at x = 1, and speed 2 for 0.5 s adds 1. The outline starts at its rightmost
    // point, half a size further on.
    EXPECT_NEAR(disc.points[0].x, 2.0f + half, 1e-4f);  // moved 1 unit along +x
    EXPECT_NEAR(disc.points[0].y, 1.0f, 1e-4f);
    // Half of the 1 s life has passed, so alpha is midway between 1 and 0.
    EXPECT_NEAR(disc.color.a, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace ks
