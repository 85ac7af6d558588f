// Casts on a level-sized field of box colliders, and a fixed step with moving bodies and triggers.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

// A 20-wide, 200-high map with 2,000 wall tiles scattered over half its cells (fixed pattern).
struct Level {
    ks::Engine engine{std::make_unique<ks::ManualClock>()};
    ks::PhysicsSystem& physics = engine.AddSystem<ks::PhysicsSystem>();

    Level() {
        int made = 0;
        for (int y = 0; y < 200 && made < 2000; ++y)
            for (int x = 0; x < 20 && made < 2000; ++x) {
                if (((x * 7 + y * 13) % 4) >= 2) continue;
                ks::GameObject* o = engine.scene().CreateObject("Wall");
                o->layer = ks::Layers::Obstacle;
                o->transform().SetPosition({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
                o->AddComponent<ks::BoxCollider2D>();
                ++made;
            }
        physics.SyncTransforms();
    }
};

// Rays from cells of the map in 16 directions, 8 units long (a clear-line check between two
// characters on screen).
void BM_Raycast(benchmark::State& state) {
    Level level;
    const ks::LayerMask mask = ks::LayerMask::FromLayer(ks::Layers::Obstacle);
    int i = 0;
    for (auto _ : state) {
        const ks::Vec2 origin{static_cast<float>(i % 20) + 0.25f, static_cast<float>((i * 7) % 200) + 0.75f};
        const ks::Vec2 dir = ks::Vec2::FromAngle(static_cast<float>(i % 16) * 22.5f);
        benchmark::DoNotOptimize(level.physics.Raycast(origin, dir, 8.0f, mask));
        ++i;
    }
}
BENCHMARK(BM_Raycast);

void BM_CircleCast(benchmark::State& state) {
    Level level;
    const ks::LayerMask mask = ks::LayerMask::FromLayer(ks::Layers::Obstacle);
    int i = 0;
    for (auto _ : state) {
        const ks::Vec2 origin{static_cast<float>(i % 20) + 0.25f, static_cast<float>((i * 7) % 200) + 0.75f};
        const ks::Vec2 dir = ks::Vec2::FromAngle(static_cast<float>(i % 16) * 22.5f);
        benchmark::DoNotOptimize(level.physics.CircleCast(origin, 0.2f, dir, 8.0f, mask));
        ++i;
    }
}
BENCHMARK(BM_CircleCast);

// The level above plus 100 kinematic bodies walking by transform and 50 moving triggers (projectiles);
// one fixed step per frame.
void BM_StepMovingBodiesAndTriggers(benchmark::State& state) {
    Level level;
    std::vector<ks::GameObject*> movers;
    for (int i = 0; i < 150; ++i) {
        ks::GameObject* o = level.engine.scene().CreateObject(i < 100 ? "Walker" : "Shot");
        o->layer = i < 100 ? ks::Layers::Enemy : ks::Layers::Projectile;
        o->transform().SetPosition({static_cast<float>(i % 20), static_cast<float>(i) * 1.3f});
        o->AddComponent<ks::Rigidbody2D>()->SetBodyType(ks::BodyType::Kinematic);
        auto* c = o->AddComponent<ks::CircleCollider2D>();
        c->SetRadius(i < 100 ? 0.4f : 0.1f);
        c->SetTrigger(i >= 100);
        movers.push_back(o);
    }
    const float dt = level.engine.time().fixedDeltaTime;
    int frame = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < movers.size(); ++i) {
            const float s = (frame / 100) % 2 == 0 ? 1.0f : -1.0f;
            movers[i]->transform().Translate({s * 0.05f, (i % 2 ? 0.03f : -0.03f) * s});
        }
        level.engine.Step(dt);
        ++frame;
    }
}
BENCHMARK(BM_StepMovingBodiesAndTriggers);

}  // namespace

BENCHMARK_MAIN();
