/*
 * Builds a small playable level for tests out of the real game parts, with only the layout made by
 * hand. The constructor prepares statics, physics, settings, catalogue, data manager and
 * templates; StartLevel then registers the layout as a template, creates the UI and the game
 * manager and steps one frame to load it. After that a test moves characters and advances time
 * with Step or Run. The helpers that go through gm or ui need StartLevel first, because both
 * pointers are null until then.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameStatics.h"
#include "TestDir.h"
#include "ai/AITemplates.h"
#include "data/catalogue/CatalogueLoader.h"
#include "data/profile/DataManager.h"
#include "data/profile/UserProfileController.h"
#include "level/BossCreator.h"
#include "level/CharacterTemplates.h"
#include "level/EnemyCreator.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "level/ObjectPoolManager.h"
#include "map/LevelMapLink.h"
#include "map/RenderMapManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/framework/Health.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/storage/Settings.h"
#include "platform/tilemap/TileMap.h"
#include "ui/layers/UICanvasController.h"
#include "ui/level/GameoverController.h"
#include "ui/level/UI_Booster.h"

namespace level_test {

// What the hand-made test level holds: the spawn point, enemy markers and an optional boss marker.
struct LevelLayout {
    ks::Vec2 spawn{0, 0};
    std::vector<ks::Vec2> enemies;
    std::optional<ks::Vec2> boss;
    // Used for each enemy marker and for the boss marker alike.
    float range = 5.0f;
    int idEnemy = 1002;
    // Layout() has no parameter for this, so a test sets it on the returned value.
    bool night = false;
};

inline LevelLayout Layout(ks::Vec2 spawn, std::vector<ks::Vec2> enemies = {},
                          std::optional<ks::Vec2> boss = std::nullopt, float range = 5.0f,
                          int idEnemy = 1002) {
    LevelLayout s;
    s.spawn = spawn;
    s.enemies = std::move(enemies);
    s.boss = boss;
    s.range = range;
    s.idEnemy = idEnemy;
    return s;
}

// An engine on a manual clock with physics, a real settings store in a scratch folder, the data
// manager with the real catalogue, the game's character templates and a hand-made level.
class LevelFixture : public ::testing::Test {
protected:
    LevelFixture() : engine(std::make_unique<ks::ManualClock>(), 7) {
        // Statics outlive a fixture, so they are reset before anything is created and again at the
        // end; otherwise one test would see the state of the one before.
        ResetGameStatics();
        physics = &engine.AddSystem<ks::PhysicsSystem>();
        ks::Log::SetQuiet(true);
        dir_ = UniqueTestDir("ks_level");
        // Anything an earlier run left in the folder is deleted, so the store opens without old
        // settings.
        std::filesystem::remove_all(dir_);
        store_ = ks::Settings::Open(dir_.string()).store;
        ks::Settings::SetInstance(store_.get());
        // The loader fills a mutable object, which the fixture then keeps as a pointer to const.
        // Tests work out their expected values from the same catalogue that the data manager is
        // given.
        auto shop = std::make_shared<DataShopController>();
        ContentReport report;
        CatalogueLoader::Load(std::string(KS_SOURCE_DIR) + "/assets/catalogue", *shop, report);
        this->shop = shop;
        data = engine
                   .Instantiate([shop](ks::GameObject& r) { r.AddComponent<DataManager>()->dataShop = shop; },
                                "DataManager")
                   ->GetComponent<DataManager>();
        resources = DataResourceInGame::Default(1);
        // StartLevel registers its layout under this same name, which is how the game manager
        // comes to load the hand-made level.
        resources.listLevels = {"TestLevel"};
        CharacterTemplates::Register(engine, resources);
        AITemplates::RegisterTroopCount(engine, resources);
    }
    ~LevelFixture() override {
        engine.scene().DestroyNonPersistent();
        ResetGameStatics();
        // The store is released before its folder is removed, so that it is not still working on
        // files in there.
        store_.reset();
        std::filesystem::remove_all(dir_);
    }

    // Registers the test level and builds the game manager; the first frame starts the level.
    GameManager* StartLevel(const LevelLayout& layout) {
        // The layout is copied into the builder, which the engine keeps: callers usually pass a
        // temporary that is gone once StartLevel returns.
        engine.templates().Register("TestLevel", [layout](ks::GameObject& root) {
            auto* level = root.AddComponent<LevelManager>();
            level->isNightMap = layout.night;
            ks::GameObject* spawn = root.scene().CreateObject("Spawn", &root.transform());
            spawn->transform().SetPosition(layout.spawn);
            level->spawnPlayerPosition = spawn;
            for (ks::Vec2 p : layout.enemies) {
                ks::GameObject* m = root.scene().CreateObject("Enemy", &root.transform());
                m->transform().SetPosition(p);
                auto* c = m->AddComponent<EnemyCreator>();
                c->idEnemy = layout.idEnemy;
                c->rangeToActiveSpawn = layout.range;
            }
            if (layout.boss) {
                ks::GameObject* m = root.scene().CreateObject("Boss", &root.transform());
                m->transform().SetPosition(*layout.boss);
                m->AddComponent<BossCreator>()->rangeToActiveSpawn = layout.range;
            }
        });
        ui = engine.scene().CreateObject("UI")->AddComponent<UICanvasController>();
        // A local copy lets the builder below capture the resources by value without capturing the
        // fixture itself.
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
        Step();
        // Wide bounds keep the rendered area from holding markers back, so by default distance
        // decides when they spawn. Tests of the bounds narrow them afterwards.
        SetBounds({-100, -100}, {100, 100});
        return gm;
    }

    void SetBounds(ks::Vec2 min, ks::Vec2 max) {
        gm->renderMapManager->boundMapCurrent = ks::Bounds2D{min, max};
    }
    void Step(float dt = 0.05f) { engine.Step(dt); }
    // The frame count is rounded to the nearest: 0.3 s at 0.05 gives 6 frames, while 0.02 s gives
    // 0.9 cut to none. Adding the half also absorbs float error in the division, where plain
    // truncation could lose a frame.
    void Run(float seconds, float dt = 0.05f) {
        for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) Step(dt);
    }
    ks::Character* Player() { return gm->mainCharacter.Get(); }
    // This does not sync physics. A test that needs the colliders in place before the next frame
    // calls SyncTransforms itself.
    void MovePlayer(ks::Vec2 to) { Player()->transform().SetPosition(to); }
    // Kills the first living enemy through its health, as a shot would.
    void KillFirstEnemy() { gm->listCurrentEnemy.front()->health()->Kill(); }
    UICanvasKey LastLayer() const { return ui->GetLastShownLayer(); }

    // The raw pointers below refer to systems and components that live in this engine; the fixture
    // deletes none of them. Being declared first, the engine is also destroyed after the other
    // members.
    ks::Engine engine;
    ks::PhysicsSystem* physics = nullptr;
    std::shared_ptr<const DataShopController> shop;
    DataManager* data = nullptr;
    DataResourceInGame resources;
    GameManager* gm = nullptr;
    UICanvasController* ui = nullptr;

private:
    std::filesystem::path dir_;
    std::unique_ptr<ks::Settings> store_;
};

}  // namespace level_test
