// 200 enemies with the game's real brains, weapons, cones and troop calls around one soldier: half
// of them close enough to see it (they shoot, chase and call), half farther off on their rounds.
// Measures one 60 Hz frame of the whole scene and prints the median and the worst frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ai/AITemplates.h"
#include "combat/CombatTemplates.h"
#include "data/catalogue/CatalogueLoader.h"
#include "data/profile/DataManager.h"
#include "level/CharacterTemplates.h"
#include "level/EnemyCreator.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "level/ObjectPoolManager.h"
#include "map/LevelMapLink.h"
#include "map/RenderMapManager.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/framework/AIBrain.h"
#include "platform/framework/Health.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/storage/Settings.h"
#include "platform/tilemap/TileMap.h"

namespace {

// Drives a crowded level by hand and times it frame by frame. The scene loads the real catalogue,
// registers the templates, builds a level of ringed enemies and takes two warm-up steps, so
// creation stays outside the figures. The benchmark then steps the engine once per iteration,
// keeps each frame's wall time, and sorts the list afterwards for its median and maximum. Teardown
// relies on order: objects go first, then the settings they may use, then the folder on disk.
constexpr int kEnemies = 200;
constexpr float kFrame = 1.0f / 60.0f;

// Owns everything the run needs. The settings instance is a raw pointer to store, so store has to
// outlive every object that reads settings; gm is borrowed from the engine's scene and is never
// deleted here.
struct Scene {
    ks::Engine engine{std::make_unique<ks::ManualClock>(), 7};
    std::unique_ptr<ks::Settings> store;
    GameManager* gm = nullptr;
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "ks_bench_enemy_brains";

    Scene() {
        ks::Log::SetQuiet(true);
        engine.AddSystem<ks::PhysicsSystem>();
        engine.AddSystem<ks::AnimationSystem>(engine);
        // Clearing the folder before opening it drops whatever an interrupted run left, so each
        // run starts from the same empty profile.
        std::filesystem::remove_all(dir);
        store = ks::Settings::Open(dir.string()).store;
        ks::Settings::SetInstance(store.get());
        auto shop = std::make_shared<DataShopController>();
        ContentReport report;
        CatalogueLoader::Load(std::string(KS_SOURCE_DIR) + "/assets/catalogue", *shop, report);
        engine.Instantiate([shop](ks::GameObject& r) { r.AddComponent<DataManager>()->dataShop = shop; },
                           "DataManager");
        DataResourceInGame resources = DataResourceInGame::Default(1);
        // This must match the template name registered below, since the level is known by that
        // string alone.
        resources.listLevels = {"BenchLevel"};
        CharacterTemplates::Register(engine, resources, shop.get());
        CombatTemplates::Register(engine, resources);
        AITemplates::Register(engine, resources, shop.get());
        engine.templates().Register("BenchLevel", [](ks::GameObject& root) {
            auto* level = root.AddComponent<LevelManager>();
            level->spawnPlayerPosition = root.scene().CreateObject("Spawn", &root.transform());
            for (int i = 0; i < kEnemies; ++i) {
                // Rings round the soldier: the inner half sees it, the outer half does not.
                const bool near = i % 2 == 0;
                // A step of 2.399 radians, about 137 degrees, scatters consecutive enemies round
                // the circle instead of lining them up.
                const float a = static_cast<float>(i) * 2.399f;
                // Inner radii run from 3 to 5 and outer ones from 12 to 18: enemy 4 stands at 3 +
                // 4 * 0.5 = 5, enemy 9 at 12 + 2 = 14.
                const float r =
                    near ? 3.0f + static_cast<float>(i % 5) * 0.5f : 12.0f + static_cast<float>(i % 7);
                ks::GameObject* m = root.scene().CreateObject("Enemy", &root.transform());
                m->transform().SetPosition({r * std::cos(a), r * std::sin(a)});
                auto* c = m->AddComponent<EnemyCreator>();
                // Every third enemy takes 1004, 67 of the 200. As the rings alternate by twos,
                // both ids occur in both rings.
                c->idEnemy = i % 3 == 0 ? 1004 : 1002;
                c->rangeToActiveSpawn = 100.0f;
                c->moveType = near ? EnemyMoveType::None : EnemyMoveType::Random;
            }
        });
        const DataResourceInGame res = resources;
        gm = engine
                 .Instantiate(
                     [res](ks::GameObject& root) {
                         root.AddComponent<RenderMapManager>();
                         root.AddComponent<ObjectPoolManager>();
                         root.AddComponent<GameManager>()->dataResourceInGame = res;
                         root.AddComponent<LevelMapLink>();
                     },
                     "GameManager")
                 ->GetComponent<GameManager>();
        engine.Step(kFrame);
        // Written between the two steps because renderMapManager must already be set when it is
        // dereferenced. The box reaches far past the outer ring at 18.
        gm->renderMapManager->boundMapCurrent = ks::Bounds2D{{-100, -100}, {100, 100}};
        engine.Step(kFrame);
        // The soldier must outlive the run: what is measured is the enemies' work, not a game over.
        if (ks::Character* p = gm->mainCharacter.Get()) p->health()->invulnerable = true;
    }
    ~Scene() {
        // Objects are destroyed while the settings instance is still valid; the pointer is cleared
        // before its store is freed, and the folder goes last, once the store is closed.
        engine.scene().DestroyNonPersistent();
        ks::Settings::SetInstance(nullptr);
        store.reset();
        std::filesystem::remove_all(dir);
    }
};

void BM_EnemyBrainsFrame(benchmark::State& state) {
    Scene s;
    std::vector<double> frames;
    for (auto _ : state) {
        // Each frame is timed here because a median and a worst case need the single values, which
        // the library's average over iterations does not keep.
        const auto t0 = std::chrono::steady_clock::now();
        s.engine.Step(kFrame);
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(frames.begin(), frames.end());
    // With no frames, the median index and back() below would read outside the vector.
    if (frames.empty()) return;
    int alerted = 0;
    // A snapshot after the last frame, not an average over the run; empty entries and enemies
    // without a brain are not counted as alerted.
    for (const auto& e : s.gm->listCurrentEnemy)
        if (e && e->brain()) {
            const std::string st = e->brain()->currentStateName();
            alerted += st == "Shoot" || st == "Chase";
        }
    state.counters["enemies"] = static_cast<double>(s.gm->listCurrentEnemy.size());
    state.counters["alerted"] = alerted;
    // For 600 sorted frames this is index 300, the upper of the two middle values.
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["worst_ms"] = frames.back();
    std::printf(
        "enemy brains: %zu enemies (%d shooting or chasing), median %.3f ms, worst %.3f ms per 60 Hz frame\n",
        s.gm->listCurrentEnemy.size(), alerted, frames[frames.size() / 2], frames.back());
}
// The fixed count makes each run cover the same stretch of play: 600 frames of 1/60 s are 10
// simulated seconds.
BENCHMARK(BM_EnemyBrainsFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
