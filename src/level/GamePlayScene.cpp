/*
 * Builds the gameplay scene in code and reports on the running level. The builder adds the systems
 * first, then settles the level choice, the data manager and the templates, and only then makes
 * the scene objects, because each step uses what the earlier ones left behind. A start level set
 * from outside waits in one shared integer until the next build takes it. The report reads its
 * figures from the live GameManager as JSON.
 */
#include "level/GamePlayScene.h"

#include <memory>

#include "combat/CharacterMovementController.h"
#include "combat/CombatTemplates.h"
#include "data/audio/SoundRequestPlayer.h"
#include "data/catalogue/CatalogueLoader.h"
#include "data/profile/DataManager.h"
#include "data/profile/PlayerPrefManager.h"
#include "data/profile/StringHelper.h"
#include "data/profile/UserProfileController.h"
#include "level/CharacterTemplates.h"
#include "level/GameManager.h"
#include "level/LevelBuilder.h"
#include "level/LevelManager.h"
#include "level/ObjectPoolManager.h"
#include "map/BounderRenTileMap.h"
#include "map/MapTemplates.h"
#include "map/RenderMapManager.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/framework/CameraController.h"
#include "platform/framework/InputManager.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/AssetPaths.h"
#include "platform/render/Camera.h"
#include "platform/render/Light2D.h"
#include "platform/render/NightOverlay.h"
#include "platform/tilemap/TileMap.h"
#include "ui/layers/UICanvasController.h"

namespace {

// Returns a reference to a function-local static, so the setter and the scene builder share one
// value. -1 means that no level was asked for; 0 is a real level.
int& PendingStartLevel() {
    static int level = -1;
    return level;
}

void EnsureDataManager(ks::Engine& engine) {
    // An existing manager is kept with its shop, so building the scene again does not load the
    // catalogue again.
    if (DataManager::instance) return;
    auto shop = std::make_shared<DataShopController>();
    ContentReport report;
    // A failed load is only logged: the manager is still created and gets the shop in whatever
    // state the loader left it.
    if (!CatalogueLoader::Load(ks::AssetPaths::Resolve("catalogue").string(), *shop, report))
        ks::Log::Error("game: the catalogue did not load; the level runs without its data");
    engine.Instantiate([shop](ks::GameObject& root) { root.AddComponent<DataManager>()->dataShop = shop; },
                       "DataManager");
}

ks::Camera* BuildCamera(ks::Scene& scene) {
    ks::GameObject* cam = scene.CreateObject("MainCamera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<ks::Camera>();
    // This is half the view's height, so 10 shows 20 world units from bottom to top. The tutorial
    // check in LevelCheck.cpp assumes the same 10 for its first view, so change both together.
    camera->orthographicSize = 10.0f;
    cam->AddComponent<ks::CameraController>();
    return camera;
}

// Both night objects start inactive, and GameManager gets pointers to them here so that it can
// reach them while they are off.
void BuildNightObjects(ks::Scene& scene, GameManager& gm) {
    ks::GameObject* panel = scene.CreateObject("FogPanel");
    gm.sprFogColor = panel->AddComponent<ks::NightOverlay>();
    gm.objFogPanel = panel;
    panel->SetActive(false);
    ks::GameObject* disc = scene.CreateObject("FogFollowCharacter");
    // The level's light size sets the disc's reach when the night falls.
    disc->AddComponent<ks::Light2D>();
    gm.objectFogFollowCharacter = disc;
    disc->SetActive(false);
}

void BuildGamePlay(ks::Engine& engine) {
    if (!engine.GetSystem<ks::PhysicsSystem>()) engine.AddSystem<ks::PhysicsSystem>();
    // Characters are skeletons: without the system that steps their renderers no attack would end,
    // and no shot would leave.
    if (!engine.GetSystem<ks::AnimationSystem>()) engine.AddSystem<ks::AnimationSystem>(engine);
    if (PendingStartLevel() >= 0) {
        // A data manager made in this build wakes after it, so it reads the choice from the store.
        if (DataManager::instance && DataManager::instance->userProfile)
            DataManager::instance->userProfile->SetCurrentMapChoose(PendingStartLevel());
        else
            PlayerPrefManager::SetDataUserSimple(USER_DATA_SIMPLE::CURRENT_LEVEL, PendingStartLevel());
        // The request is used once: a later build without a new SetGamePlayStartLevel call leaves
        // the stored choice alone.
        PendingStartLevel() = -1;
    }
    EnsureDataManager(engine);
    // The count of level files found goes into the resources, so this has to run before they are
    // made and passed to the other template registrations.
    const int levels =
        LevelBuilder::RegisterLevelTemplates(engine, ks::AssetPaths::Resolve("levels").string());
    const DataResourceInGame resources = DataResourceInGame::Default(levels);
    CharacterTemplates::Register(engine, resources);
    CombatTemplates::Register(engine, resources);
    MapTemplates::Register(engine, resources);

    ks::Scene& scene = engine.scene();
    scene.CreateObject("UICanvasController")->AddComponent<UICanvasController>();
    // Level start, shots and explosions ask for their sounds on the event bus; this plays them.
    SoundRequestPlayer::Create(scene, ks::AssetPaths::Resolve("audio"));
    auto* input = scene.CreateObject("InputManager")->AddComponent<ks::InputManager>();
    ks::Camera* camera = BuildCamera(scene);
    auto* window = scene.CreateObject("BounderRenTileMap")->AddComponent<BounderRenTileMap>();
    // Declared outside the callback because two lambdas need it: the build callback fills it, and
    // the touch handler below copies it afterwards. Creating the touch area first would copy an
    // empty reference.
    ks::Ref<RenderMapManager> map;
    engine.Instantiate(
        [&](ks::GameObject& root) {
            map = root.AddComponent<RenderMapManager>();
            // Only solid obstacles hide an enemy from a touch beside it: boxes can be shot through.
            map->layerObstacle = ks::LayerMask::FromLayer(ks::Layers::Obstacle);
            root.AddComponent<ObjectPoolManager>();
            auto* gm = root.AddComponent<GameManager>();
            gm->dataResourceInGame = resources;
            // Used when picking a new enemy, so one behind a box is not chosen automatically. An
            // enemy already targeted is checked with the mask below instead, and a box coming
            // between does not drop it.
            gm->layerMaskAllObstacle =
                ks::LayerMask::FromLayer(ks::Layers::Obstacle) | ks::LayerMask::FromLayer(ks::Layers::Box);
            // Boxes are left out so that a box chosen as the target does not block the line of
            // fire to itself.
            gm->layerMaskObstacleNotCountBox = ks::LayerMask::FromLayer(ks::Layers::Obstacle);
            gm->mainCam = camera;
            gm->inputManager = input;
            gm->bounder = window;
            BuildNightObjects(root.scene(), *gm);
        },
        "GameManager");
    // Until the in-level interface carries it, the touch area stands alone over the whole screen.
    CharacterMovementController::CreateTouchArea(scene, [map](ks::Vec2 point) {
        if (map) map->UpdateNewPositionPathFinding(point);
    });
}

}  // namespace

void RegisterGamePlayScene(ks::Engine& engine) {
    engine.RegisterScene(std::string(StringHelper::SCENE_NAME_GAMEPLAY), BuildGamePlay);
}

// Any negative index becomes -1, so -5 clears a waiting request and the stored choice stands. Call
// this before the scene is built; a second call before then replaces the first.
void SetGamePlayStartLevel(int index) {
    PendingStartLevel() = index < 0 ? -1 : index;
}

nlohmann::json GetGamePlayReport() {
    const GameManager* gm = GameManager::Instance;
    // Without a GameManager the report is an empty object, so callers must not count on its keys
    // being there.
    if (!gm) return nlohmann::json::object();
    // The win is tested first, so a player who dies after the win was declared still reports
    // "win".
    const char* result = gm->IsWinDeclared() ? "win" : gm->IsPlayerDead() ? "lose" : "none";
    const LevelManager* level = gm->currentLevel.Get();
    return {{"level", gm->levelIndex},
            {"result", result},
            {"kills", gm->totalTroopKill},
            {"kill_target", level ? level->GetEnemyCreatorCount() : 0},
            {"enemies_spawned", gm->enemiesSpawned},
            {"game_seconds", gm->GetGameSeconds()}};
}
