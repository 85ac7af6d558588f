/*
 * Times whole engine steps of a crowd of enemies run by JSON-described brains. BuildWorld lays out
 * the walls, the player and the enemies, and registers the action and decision types before it
 * builds each brain from the same text. BM_AiFrame then plays one second unmeasured and times the
 * steps that follow.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "app/demo/framework/DemoChaseAction.h"
#include "app/demo/framework/DemoPatrolAction.h"
#include "app/demo/framework/DemoSeeTargetDecision.h"
#include "platform/core/Engine.h"
#include "platform/framework/AIBrainFactory.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterController2D.h"
#include "platform/framework/CharacterMovement.h"
#include "platform/framework/ConeOfVision2D.h"
#include "platform/framework/Health.h"
#include "platform/framework/PatrolPath.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"

namespace ks {
namespace {

// The decision "See" drives both changes: true takes Patrol to Chase, false takes Chase back to
// Patrol. The type names must match those registered in BuildWorld, and each transition's target
// must be the name of a state here.
constexpr const char* kBrain = R"({"states": [
  {"name": "Patrol", "actions": [{"type": "Patrol"}],
   "transitions": [{"decision": {"type": "See"}, "true": "Chase"}]},
  {"name": "Chase", "actions": [{"type": "Chase"}],
   "transitions": [{"decision": {"type": "See"}, "false": "Patrol"}]}]})";

// Builds what the player and the enemies share. The caller adds Character itself, since only the
// player changes its characterType.
GameObject* Body(Engine& e, const char* name, Vec2 at, int layer) {
    GameObject* o = e.scene().CreateObject(name);
    o->layer = layer;
    o->transform().SetPosition(at);
    o->AddComponent<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
    o->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
    o->AddComponent<Health>();
    o->AddComponent<CharacterController2D>();
    return o;
}

// 200 enemies patrolling a 60 x 60 field of wall blocks, each with a brain and a cone of vision
// scanning every 0.1 s, and one player walking among them.
void BuildWorld(Engine& e, int enemies) {
    e.AddSystem<PhysicsSystem>();
    // Gives 11 x 11 = 121 blocks of size 1, with centres from -27 to 33 on both axes.
    for (int x = -30; x <= 30; x += 6)
        for (int y = -30; y <= 30; y += 6) {
            GameObject* w = e.scene().CreateObject("Wall");
            w->layer = Layers::Obstacle;
            w->transform().SetPosition({x + 3.0f, y + 3.0f});
            w->AddComponent<BoxCollider2D>()->SetSize({1.0f, 1.0f});
        }
    GameObject* player = Body(e, "Player", {0, 0}, Layers::Player);
    player->AddComponent<Character>()->characterType = CharacterType::Player;
    // The factory is local, so all the brains have to be built before this function returns.
    AIBrainFactory factory;
    factory.RegisterAction("Patrol", [](GameObject& o, const nlohmann::json&) -> AIAction* {
        return o.AddComponent<DemoPatrolAction>();
    });
    factory.RegisterAction("Chase", [](GameObject& o, const nlohmann::json&) -> AIAction* {
        return o.AddComponent<DemoChaseAction>();
    });
    factory.RegisterDecision("See", [](GameObject& o, const nlohmann::json&) -> AIDecision* {
        return o.AddComponent<DemoSeeTargetDecision>();
    });
    for (int i = 0; i < enemies; ++i) {
        // Fills rows of 20, 3 apart across and 6 apart up. Enemy 45 is in column 5 of row 2, at
        // (-28 + 15, -28 + 12) = (-13, -16). With 200 enemies there are ten rows, the last at y =
        // 26; many more would run past the walls.
        const Vec2 at{-28.0f + (i % 20) * 3.0f, -28.0f + (i / 20) * 6.0f};
        GameObject* o = Body(e, "Enemy", at, Layers::Enemy);
        o->AddComponent<Character>();
        o->AddComponent<CharacterMovement>()->SetWalkSpeed(2.0f);
        auto* path = o->AddComponent<PatrolPath>();
        path->pathElements = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
        path->cycleOption = CycleOption::Loop;
        auto* cone = o->AddComponent<ConeOfVision2D>();
        cone->visionRadius = 5.0f;
        cone->visionAngle = 80.0f;
        // A scan every 0.1 s falls on about one frame in six, so single frames differ in cost and
        // the reported time is an average over frames with and without scans.
        cone->scanFrequency = 0.1f;
        std::string error;
        factory.BuildFromText(*o, kBrain, &error);
    }
}

void BM_AiFrame(benchmark::State& state) {
    Engine engine(std::make_unique<ManualClock>(), 1);
    BuildWorld(engine, static_cast<int>(state.range(0)));
    for (int i = 0; i < 60; ++i) engine.Step(1.0f / 60.0f);  // past starts and first scans
    for (auto _ : state) engine.Step(1.0f / 60.0f);
    state.SetLabel("one 60 Hz frame: brains, cones, movement, physics");
}
BENCHMARK(BM_AiFrame)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ks

BENCHMARK_MAIN();
