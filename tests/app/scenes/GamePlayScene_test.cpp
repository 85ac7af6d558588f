/*
 * Plays the real game-play scene on a manual clock, first to a win on levels 0 to 2, then on level
 * 0 alone to check its map, player, touch movement and reloading. GamePlayRun owns the engine and
 * the session; GamePlayMap inherits them and adds Load, and being a separate suite it can take its
 * own list of levels. Tests register the scene and pick the start level before loading, then step
 * the engine once before reading GameManager::Instance, from which they reach the rest.
 */
#include "app/scenes/GamePlayScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "GameTestSession.h"
#include "combat/CharacterKorvaneSoldier.h"
#include "combat/CharacterRotation2D.h"
#include "combat/HealthAndGunStateBar.h"
#include "combat/ItemManager.h"
#include "data/profile/DataManager.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "map/CharacterPathfinder2D.h"
#include "map/ObstacleCollider.h"
#include "map/RenderMapManager.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/framework/Character.h"
#include "platform/framework/FrameworkEvents.h"
#include "platform/framework/Health.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/storage/Settings.h"
#include "platform/tilemap/TileMap.h"
#include "presentation/SkeletonAnimationController.h"
#include "ui/layers/UICanvasController.h"
#include "ui/level/GameoverController.h"

namespace {

// The real game-play scene on each shipped level: the player is carried up the middle of the map,
// every enemy that appears is shot down at once, and the level must end in a win.
class GamePlayRun : public ::testing::TestWithParam<int> {
protected:
    GamePlayRun() : engine(std::make_unique<ks::ManualClock>(), 11) { engine.AddSystem<ks::PhysicsSystem>(); }

    ks::Engine engine;

private:
    // Built after the engine it is given and destroyed before it, so this order of members
    // matters.
    GameTestSession session_{engine, "ks_gameplay"};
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
    // Moving 0.05 per step of 0.02 s is 2.5 units a second, so the limit allows 200 units or 80
    // game seconds. Running out of frames is not reported here but by the result check below.
    for (int frame = 0; frame < 4000 && !gm->IsWinDeclared(); ++frame) {
        // The list is copied first, since a kill may take enemies off it during the loop.
        for (const ks::Ref<ks::Character>& e : std::vector<ks::Ref<ks::Character>>(gm->listCurrentEnemy))
            if (e && e->health() && !e->health()->IsDead()) e->health()->Kill();
        const ks::Vec2 p = player.position();
        // Setting x back to its starting value undoes any sideways push from the physics.
        player.SetPosition({x, p.y + 0.05f});
        engine.Step(0.02f);
    }
    const nlohmann::json report = GetGamePlayReport();
    EXPECT_EQ(report["result"], "win") << report.dump();
    EXPECT_EQ(report["saved"], true) << report.dump();
    // Kills and spawns are both held to the same target, so a marker that spawned nothing or a
    // kill counted twice breaks an equality.
    EXPECT_EQ(report["kills"], report["kill_target"]) << report.dump();
    EXPECT_EQ(report["enemies_spawned"], report["kill_target"]) << report.dump();
    // Four more game seconds, for the end screen to come up after the win.
    for (int i = 0; i < 200; ++i) engine.Step(0.02f);
    ASSERT_NE(UICanvasController::Instance, nullptr);
    EXPECT_EQ(UICanvasController::Instance->GetLastShownLayer(), UICanvasKey::END_GAME);
}

INSTANTIATE_TEST_SUITE_P(Levels, GamePlayRun, ::testing::Values(0, 1, 2));

// What the first level shows and does before any fight: the pieces that make it a playable map.
class GamePlayMap : public GamePlayRun {
protected:
    // ASSERT macros need a void function, so a failed load is recorded with EXPECT and the manager
    // may come back null; callers check it before use.
    GameManager* Load() {
        RegisterGamePlayScene(engine);
        SetGamePlayStartLevel(GetParam());
        EXPECT_TRUE(engine.LoadScene("GamePlay"));
        engine.Step(0.02f);
        return GameManager::Instance;
    }
};

TEST_P(GamePlayMap, TileLayersCarryTheirPhysicsLayersAndObstaclesHideEnemies) {
    GameManager* gm = Load();
    ASSERT_NE(gm, nullptr);
    LevelManager* level = gm->currentLevel.Get();
    ASSERT_NE(level, nullptr);
    const std::map<std::string, int> wanted{
        {"Ground", ks::Layers::Ground}, {"Obstacle", ks::Layers::Obstacle}, {"Breakable", ks::Layers::Box}};
    std::map<std::string, int> seen;
    // Other children are skipped, but a wanted layer that is absent leaves its key out of seen and
    // makes the maps differ.
    for (ks::Transform* child : level->gridTransform->transform().children())
        if (wanted.contains(child->gameObject().name))
            seen[child->gameObject().name] = child->gameObject().layer;
    EXPECT_EQ(seen, wanted);
    ASSERT_TRUE(gm->renderMapManager);
    // This field is a mask, not a layer number, and equality also rules out extra layers in it.
    EXPECT_EQ(gm->renderMapManager->layerObstacle, ks::LayerMask::FromLayer(ks::Layers::Obstacle));
    for (const auto& [cell, collider] : gm->renderMapManager->dictObstacleCollision) {
        ASSERT_TRUE(collider);
        // A cell counts as ground when it has a ground tile and no tile in the first obstacle map;
        // a cell with both must be on the obstacle layer.
        const bool ground =
            level->groundTileMap->HasTile(cell) && !(level->listObstacleTileMap.front()->HasTile(cell));
        EXPECT_EQ(collider->gameObject().layer, ground ? ks::Layers::Ground : ks::Layers::Obstacle);
    }
}

TEST_P(GamePlayMap, PlayerIsAnAnimatedSkeletonWithAHealthBar) {
    GameManager* gm = Load();
    ASSERT_NE(gm, nullptr);
    ks::Character* player = gm->mainCharacter.Get();
    ASSERT_NE(player, nullptr);
    auto* renderer = player->modelObject().GetComponent<ks::SkeletonRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->GetAnimation(), nullptr);
    EXPECT_EQ(renderer->GetAnimation()->GetSkeleton().GetData().name, "player_1");
    auto* anim = player->modelObject().GetComponent<SkeletonAnimationController>();
    ASSERT_NE(anim, nullptr);
    // The same object, not just an equal one: otherwise the controller would animate a skeleton
    // that is not the one drawn.
    EXPECT_EQ(anim->skeletonAnimation, renderer->GetAnimation());
    // The cast gives null both for a missing bar and for a bar of another type, so one check
    // covers the two.
    auto* bar = dynamic_cast<HealthAndGunStateBar*>(player->health()->healthBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->progressBar(), nullptr);
}

TEST_P(GamePlayMap, TouchUpTheMapWalksThePlayerAlongADottedRoute) {
    GameManager* gm = Load();
    ASSERT_NE(gm, nullptr);
    ks::Character* player = gm->mainCharacter.Get();
    ASSERT_NE(player, nullptr);
    auto* follower = player->gameObject().GetComponent<CharacterPathfinder2D>();
    ASSERT_NE(follower, nullptr);
    const ks::Vec2 from = player->transform().position();
    gm->renderMapManager->UpdateNewPositionPathFinding({from.x, from.y + 6.0f});
    engine.Step(0.02f);
    EXPECT_TRUE(follower->IsMoving);
    ASSERT_FALSE(follower->listDots.empty());
    for (const ks::Ref<ks::GameObject>& dot : follower->listDots) {
        ASSERT_TRUE(dot);
        EXPECT_TRUE(dot->activeInHierarchy());
    }
    for (int i = 0; i < 150; ++i) engine.Step(0.02f);
    // After about three seconds the player must have covered over 2 of the 6 units asked for;
    // arriving is not required.
    EXPECT_GT(player->transform().position().y, from.y + 2.0f);
}

// Installing twice and loading the scene again (a retry from the end screen) must neither stack the
// templates' parts nor lose them: every character keeps one of each part's components.
TEST_P(GamePlayMap, ReinstallAndReloadKeepOneOfEachPart) {
    // Load registers the scene again, which makes the second install, and the LoadScene after it
    // is the reload.
    RegisterGamePlayScene(engine);
    ASSERT_NE(Load(), nullptr);
    ASSERT_TRUE(engine.LoadScene("GamePlay"));
    for (int i = 0; i < 5; ++i) engine.Step(0.02f);
    // Read again after the reload, as pointers from the first load may no longer be valid.
    GameManager* gm = GameManager::Instance;
    ASSERT_NE(gm, nullptr);
    ks::Character* player = gm->mainCharacter.Get();
    ASSERT_NE(player, nullptr);
    // Exactly one catches both faults: two would mean stacked parts, none would mean lost ones.
    EXPECT_EQ(player->gameObject().GetComponents<CharacterKorvaneSoldier>().size(), 1u);
    EXPECT_EQ(player->gameObject().GetComponents<CharacterRotation2D>().size(), 1u);
    EXPECT_EQ(player->gameObject().GetComponents<CharacterPathfinder2D>().size(), 1u);
    ASSERT_NE(gm->renderMapManager.Get(), nullptr);
    EXPECT_EQ(gm->gameObject().GetComponents<RenderMapManager>().size(), 1u);
    // The item manager stands beside the game manager, once, and hears pickable items while enabled.
    ASSERT_NE(gm->itemManager.Get(), nullptr);
    EXPECT_EQ(gm->gameObject().GetComponents<ItemManager>().size(), 1u);
    EXPECT_TRUE(gm->itemManager->IsListening());
    // No expectation follows: the event carries a null pointer, and handling it just has to
    // return.
    engine.events().Trigger(ks::PickableItemEvent{&player->gameObject(), nullptr});
    gm->itemManager->SetEnabled(false);
    // Listening is checked after a step rather than straight after the switch, in both directions.
    engine.Step(0.02f);
    EXPECT_FALSE(gm->itemManager->IsListening());
    gm->itemManager->SetEnabled(true);
    engine.Step(0.02f);
    EXPECT_TRUE(gm->itemManager->IsListening());
    // An enemy still counts its kill once: one death listener, not one per install.
    ks::GameObject* enemy = engine.Instantiate(gm->dataResourceInGame.listEnemy.front());
    ASSERT_NE(enemy, nullptr);
    auto* health = enemy->GetComponent<ks::Health>();
    ASSERT_NE(health, nullptr);
    // Compared as a difference, so kills counted earlier do not matter; two listeners would add 2.
    const int before = gm->totalTroopKill;
    health->Kill();
    engine.Step(0.02f);
    EXPECT_EQ(gm->totalTroopKill, before + 1);
}

INSTANTIATE_TEST_SUITE_P(FirstLevel, GamePlayMap, ::testing::Values(0));

}  // namespace
