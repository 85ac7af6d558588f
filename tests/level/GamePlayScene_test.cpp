/*
 * Plays shipped levels from start to end screen through the real scene, with a clock the test
 * moves by hand. The fixture gives each run its own settings folder and resets the game's statics
 * on both sides of it. The test then loads the scene, moves the player up step by step, kills what
 * appears, and compares the scene's own report with the kill target.
 */
#include "level/GamePlayScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "data/DataManager.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/framework/Health.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/storage/Settings.h"
#include "ui/layers/UICanvasController.h"
#include "ui/level/GameoverController.h"

namespace {

// The real game-play scene on each shipped level: the player is carried up the middle of the map,
// every enemy that appears is shot down at once, and the level must end in a win.
class GamePlayRun : public ::testing::TestWithParam<int> {
protected:
    GamePlayRun() : engine(std::make_unique<ks::ManualClock>(), 11) {
        engine.AddSystem<ks::PhysicsSystem>();
        ks::Log::SetQuiet(true);
        // The level number is part of the folder name, so runs for different levels do not share
        // stored progress. Anything left by an earlier run is deleted before the store is opened.
        dir_ = std::filesystem::temp_directory_path() / ("ks_gameplay_" + std::to_string(GetParam()));
        std::filesystem::remove_all(dir_);
        store_ = ks::Settings::Open(dir_.string()).store;
        ks::Settings::SetInstance(store_.get());
        GameManager::ResetStatics();
        DataManager::ResetStatics();
        GameoverController::ResetStatics();
    }
    ~GamePlayRun() override {
        // Objects go first, while the statics and settings they may use still exist. The root list
        // is copied because destroying a root can change it. The settings instance is cleared
        // before the store is freed, and the folder is removed last.
        engine.scene().DestroyNonPersistent();
        for (ks::GameObject* root : std::vector<ks::GameObject*>(engine.scene().roots()))
            engine.scene().Destroy(root);
        engine.Step(0.0f);
        DataManager::ResetStatics();
        GameManager::ResetStatics();
        ks::Settings::SetInstance(nullptr);
        store_.reset();
        std::filesystem::remove_all(dir_);
        ks::Log::SetQuiet(false);
    }

    ks::Engine engine;

private:
    std::filesystem::path dir_;
    std::unique_ptr<ks::Settings> store_;
};

TEST_P(GamePlayRun, WalkingUpSpawnsEveryMarkerAndShootingThemWinsTheLevel) {
    RegisterGamePlayScene(engine);
    SetGamePlayStartLevel(GetParam());
    ASSERT_TRUE(engine.LoadScene("GamePlay"));
    engine.Step(0.02f);
    GameManager* gm = GameManager::Instance;
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->mainCharacter);
    EXPECT_EQ(gm->levelIndex, GetParam());
    ks::Transform& player = gm->mainCharacter->transform();
    const float x = player.position().x;
    // At 0.05 units a frame, 4000 frames allow a climb of 200 units, which bounds the loop if the
    // win never comes.
    for (int frame = 0; frame < 4000 && !gm->IsWinDeclared(); ++frame) {
        // Iterates over a copy, since a kill can change the manager's list during the loop.
        for (const ks::Ref<ks::Character>& e : std::vector<ks::Ref<ks::Character>>(gm->listCurrentEnemy))
            if (e && e->health() && !e->health()->IsDead()) e->health()->Kill();
        const ks::Vec2 p = player.position();
        player.SetPosition({x, p.y + 0.05f});
        engine.Step(0.02f);
    }
    const nlohmann::json report = GetGamePlayReport();
    EXPECT_EQ(report["result"], "win") << report.dump();
    EXPECT_EQ(report["kills"], report["kill_target"]) << report.dump();
    // Spawned must equal the target too, so no enemy marker was passed without waking.
    EXPECT_EQ(report["enemies_spawned"], report["kill_target"]) << report.dump();
    // 200 steps of 0.02 s make 4 s, longer than the three-second wait before the end screen.
    for (int i = 0; i < 200; ++i) engine.Step(0.02f);
    ASSERT_NE(UICanvasController::Instance, nullptr);
    EXPECT_EQ(UICanvasController::Instance->GetLastShownLayer(), UICanvasKey::END_GAME);
}

INSTANTIATE_TEST_SUITE_P(Levels, GamePlayRun, ::testing::Values(0, 1, 2));

}  // namespace
