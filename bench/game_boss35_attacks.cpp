/*
 * Holds one boss in a single long attack and times whole engine steps, physics and animation
 * included. BossFrame builds the scene by hand instead of loading a level, and its flag picks both
 * the skeleton and the attack. Durations and lifetimes are stretched so that the load stays level
 * from one frame to the next.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bosses/boss3/AI_Action_Boss3_Lazer.h"
#include "bosses/boss3/Boss3_Rocket.h"
#include "bosses/boss5/AI_Action_Boss5_MachineGun.h"
#include "bosses/boss5/Projecttile_ice_boss5.h"
#include "combat/IceCube.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/SkeletonLoader.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/framework/AIBrain.h"
#include "platform/framework/Health.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

// One frame of boss 3 sweeping its beam or boss 5 in its turning barrage, with 60 shots in flight
// (each a kinematic body with a trigger) and 10 patches of ice on the floor.
void BossFrame(benchmark::State& state, bool boss5) {
    ks::Log::SetQuiet(true);
    ks::Engine engine(std::make_unique<ks::ManualClock>(), 3);
    engine.AddSystem<ks::PhysicsSystem>();
    engine.AddSystem<ks::AnimationSystem>(engine);
    ks::GameObject* boss = engine.scene().CreateObject("Boss");
    auto* brain = boss->AddComponent<ks::AIBrain>();
    ks::GameObject* player = engine.scene().CreateObject("Player");
    player->transform().SetPosition({0, -6});
    // The target is set by hand, because nothing else in this scene looks for the player.
    brain->target = player;
    const std::string skeleton =
        std::string(KS_SOURCE_DIR) + "/assets/skeletons/" + (boss5 ? "boss_5" : "boss_3") + ".json";
    boss->AddComponent<ks::SkeletonRenderer>()->SetSkeletonData(ks::SkeletonLoader::LoadFile(skeleton).data);
    if (boss5) {
        auto* gun = boss->AddComponent<AI_Action_Boss5_MachineGun>();
        gun->rotateTime = 1e6f;  // it stays turning, frame after frame
        // Only one state is given to the brain and no transitions, so nothing set up here moves it
        // out of the attack.
        brain->AddAction("Attack", gun);
    } else {
        auto* lazer = boss->AddComponent<AI_Action_Boss3_Lazer>();
        // At 60 frames a second, 1e4 s is 600000 frames, which the warm-up and the timed steps
        // together must stay below.
        lazer->LazerData.DurationTime = 1e4f;  // a sweep that lasts the whole run
        // The beam object is a child of the boss, so it follows the boss's transform.
        lazer->LazerCollider = engine.scene().CreateObject("Beam", &boss->transform());
        brain->AddAction("Attack", lazer);
    }
    for (int i = 0; i < 60; ++i) {
        ks::GameObject* shot = engine.scene().CreateObject("Shot");
        // Lays the shots out ten to a row in six rows, x from -5 to 4 and y from -3 to 2. Shot 37
        // is at (7 - 5, 3 - 3) = (2, 0).
        shot->transform().SetPosition({static_cast<float>(i % 10) - 5.0f, static_cast<float>(i / 10) - 3.0f});
        shot->AddComponent<ks::Rigidbody2D>()->SetBodyType(ks::BodyType::Kinematic);
        auto* c = shot->AddComponent<ks::CircleCollider2D>();
        c->SetRadius(0.2f);
        c->SetTrigger(true);
        shot->AddComponent<ks::Health>();
        // Both bosses get the same shot type, so the two results differ by the boss and its
        // attack, not by the shots.
        auto* p = shot->AddComponent<Projecttile_ice_boss5>();
        p->isHaveLifeTime = false;
        // With no speed and no lifetime the shots stay where they were put, which keeps their
        // number and spacing steady while the steps are timed.
        p->Speed = 0.0f;
    }
    for (int i = 0; i < 10; ++i) {
        ks::GameObject* ice = engine.scene().CreateObject("Ice");
        IceCube::BuildTemplate(*ice);
        ice->transform().SetPosition({static_cast<float>(i) - 5.0f, 4.0f});
        // The component comes from BuildTemplate, so it is looked up afterwards. The long life
        // keeps the ice from running out during the benchmark.
        if (IceCube* cube = ice->GetComponent<IceCube>()) cube->Life_time = 1e6f;
    }
    // Plays two seconds of game time first, so that the start-up work of the objects is not
    // measured.
    for (int i = 0; i < 120; ++i) engine.Step(1.0f / 60.0f);
    for (auto _ : state) engine.Step(1.0f / 60.0f);
}

void BM_Boss3BeamFrame(benchmark::State& state) {
    BossFrame(state, false);
}
void BM_Boss5BarrageFrame(benchmark::State& state) {
    BossFrame(state, true);
}
BENCHMARK(BM_Boss3BeamFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Boss5BarrageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
