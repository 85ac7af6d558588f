#include "app/scenes/GamePlayScene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "ai/AITemplates.h"
#include "ai/ninja/NinjaTemplates.h"
#include "app/ExpectedLoadout.h"
#include "app/scenes/DataManagerServices.h"
#include "bosses/BossTemplates.h"
#include "combat/CombatTemplates.h"
#include "combat/HazardTemplates.h"
#include "data/audio/AudioAssistant.h"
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
#include "level/LevelTemplates.h"
#include "map/BounderRenTileMap.h"
#include "map/MapTemplates.h"
#include "map/RenderMapManager.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/framework/InputManager.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/AssetPaths.h"
#include "platform/render/Camera.h"
#include "platform/tilemap/TiledLoader.h"
#include "presentation/BossEffects.h"
#include "ui/equipment/EquipmentTemplates.h"
#include "ui/layers/LayerTemplates.h"
#include "ui/level/InLevelLayerTemplates.h"
#include "ui/level/Tutorial_UI.h"
#include "ui/level/UI_Booster.h"
#include "ui/rewards/RewardsTemplates.h"

namespace {

// The scene's objects, each a template of the subsystem that owns it, in the order they are made.
enum Slot { kCanvasSlot, kSoundSlot, kInputSlot, kCameraSlot, kWindowSlot, kManagerSlot, kSlots };
constexpr const char* kGamePlayTemplates[kSlots] = {
    LayerTemplates::kCanvasController, SoundRequestPlayer::kTemplate, LevelTemplates::kInput,
    LevelTemplates::kCamera,           MapTemplates::kRenderWindow,   LevelTemplates::kGameManager,
};

int& PendingStartLevel() {
    static int level = -1;
    return level;
}

std::string& PendingMapFile() {
    static std::string path;
    return path;
}

// Registers the map file as the level after the shipped ones and asks for it to be played.
int RegisterMapLevel(ks::Engine& engine, int shipped) {
    const std::string path = PendingMapFile();
    PendingMapFile().clear();
    if (path.empty()) return shipped;
    engine.templates().Register(DataResourceInGame::LevelTemplateName(shipped), [path](ks::GameObject& root) {
        ks::TiledLoadResult loaded = ks::TiledLoader().Load(path);
        if (!loaded.Ok()) return ks::Log::Error("level: " + loaded.error);
        LevelBuilder::Build(root, std::make_shared<ks::TiledMap>(std::move(*loaded.map)));
    });
    PendingStartLevel() = shipped;
    return shipped + 1;
}

std::shared_ptr<const DataShopController> LoadCatalogue() {
    auto shop = std::make_shared<DataShopController>();
    ContentReport report;
    if (!CatalogueLoader::Load(ks::AssetPaths::Resolve("catalogue").string(), *shop, report))
        ks::Log::Error("game: the catalogue did not load; the level runs without its data");
    return shop;
}

// A direct start: the tutorial on level 0 while it is unplayed (when its screen exists), else the HUD.
UICanvasKey ChooseFirstLayer(ks::Engine& engine, const DataManager& data, int startLevel) {
    // The profile may not be loaded yet on the first build; the store holds the same values.
    const UserProfileController* profile = data.userProfile;
    const int current = profile ? profile->dataPlayer.currentLevel
                                : PlayerPrefManager::GetDataUserSimple(USER_DATA_SIMPLE::CURRENT_LEVEL);
    const bool played =
        profile ? profile->dataPlayer.isPlayedTutorial
                : PlayerPrefManager::GetDataUserSimple(USER_DATA_SIMPLE::IS_WATCHED_TUTORIAL) == 1;
    const int level = startLevel >= 0 ? startLevel : current;
    const bool tutorialDue = level == 0 && !played;
    // GetData gives a copy: the name is copied out of it, not referred to.
    const std::string tutorial = LayerTemplates::GetData().GetTemplate(UICanvasKey::TUTORIAL);
    if (tutorialDue && !tutorial.empty() && engine.templates().Has(tutorial)) return UICanvasKey::TUTORIAL;
    return UICanvasKey::INGAME;
}

template <class T>
T* Find(ks::GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

void BuildGamePlay(ks::Engine& engine, const std::shared_ptr<const DataShopController>& shop) {
    DataManager* data = DataManager::Ensure(engine, shop);
    if (data) AddDataManagerServices(data->gameObject());
    if (AudioAssistant::instance) AudioAssistant::instance->PlayMusic(NameMusic::Game_Play);
    // The lobby paces its window at 30 fps; a level runs at the full rate.
    engine.time().targetFrameRate = 60;
    // The HUD carries the touch area; a scene started with no first layer still gets one. Chosen
    // before the layer manager is made, which shows it.
    if (data && data->fisrtLayer == UICanvasKey::NONE)
        data->fisrtLayer = ChooseFirstLayer(engine, *data, PendingStartLevel());
    // `--loadout expected`: the level's expected gear goes into the profile before the player is made.
    if (data && data->dataShop && ExpectedLoadout::IsEnabled()) {
        const int start = PendingStartLevel();
        const int current = data->userProfile
                                ? data->userProfile->dataPlayer.currentLevel
                                : PlayerPrefManager::GetDataUserSimple(USER_DATA_SIMPLE::CURRENT_LEVEL);
        const int count = static_cast<int>(data->dataShop->listDataStage.size());
        ExpectedLoadout::Apply(*data->dataShop, data->userProfile,
                               std::min(start >= 0 ? start : current, std::max(0, count - 1)));
    }
    ks::GameObject* made[kSlots] = {};
    for (int i = 0; i < kSlots; ++i) made[i] = engine.Instantiate(kGamePlayTemplates[i]);
    GameManager* gm = Find<GameManager>(made[kManagerSlot]);
    if (!gm) return ks::Log::Error("game: the game-play scene has no game manager");
    // The command line's choice is for the first build only; later loads (the next level, a retry)
    // follow the player's progress again.
    gm->startLevelOverride = PendingStartLevel();
    PendingStartLevel() = -1;
    // The handles the game manager is given at start; its Start, next frame, uses them.
    gm->mainCam = Find<ks::Camera>(made[kCameraSlot]);
    gm->inputManager = Find<ks::InputManager>(made[kInputSlot]);
    gm->bounder = Find<BounderRenTileMap>(made[kWindowSlot]);
}

}  // namespace

void RegisterGamePlayScene(ks::Engine& engine) {
    if (!engine.GetSystem<ks::PhysicsSystem>()) engine.AddSystem<ks::PhysicsSystem>();
    // Characters are skeletons: without the system that steps their renderers no attack would end,
    // and no shot would leave.
    if (!engine.GetSystem<ks::AnimationSystem>()) engine.AddSystem<ks::AnimationSystem>(engine);
    std::shared_ptr<const DataShopController> shop = DataManager::instance && DataManager::instance->dataShop
                                                         ? DataManager::instance->dataShop
                                                         : LoadCatalogue();
    const int levels = RegisterMapLevel(
        engine, LevelBuilder::RegisterLevelTemplates(engine, ks::AssetPaths::Resolve("levels").string()));
    const DataResourceInGame resources = DataResourceInGame::Default(levels);
    CharacterTemplates::Register(engine, resources, shop.get());
    CombatTemplates::Register(engine, resources);
    HazardTemplates::Register(engine, resources);
    AITemplates::Register(engine, resources, shop.get());
    BossTemplates::Register(engine, resources);
    BossEffects::Register(engine);
    MapTemplates::Register(engine, resources);
    LevelTemplates::Register(engine, resources);
    NinjaTemplates::Register(engine, resources, shop.get());
    LayerTemplates::Register(engine);
    InLevelLayerTemplates::Register(engine);
    RewardsTemplates::Register(engine);
    UI_Booster::RegisterTemplate(engine);
    EquipmentTemplates::Register(engine);
    Tutorial_UI::RegisterTemplate(engine);
    SoundRequestPlayer::Register(engine, ks::AssetPaths::Resolve("audio"));
    engine.RegisterScene(std::string(StringHelper::SCENE_NAME_GAMEPLAY),
                         [shop](ks::Engine& e) { BuildGamePlay(e, shop); });
}

void SetGamePlayMapFile(const std::string& path) {
    PendingMapFile() = path;
}

void SetGamePlayStartLevel(int index) {
    PendingStartLevel() = index < 0 ? -1 : index;
}

nlohmann::json GetGamePlayReport() {
    const GameManager* gm = GameManager::Instance;
    if (!gm) return nlohmann::json::object();
    const char* result = gm->IsWinDeclared() ? "win" : gm->IsPlayerDead() ? "lose" : "none";
    const LevelManager* level = gm->currentLevel.Get();
    nlohmann::json report = {{"level", gm->levelIndex},
                             {"result", result},
                             {"kills", gm->totalTroopKill},
                             {"kill_target", level ? level->GetEnemyCreatorCount() : 0},
                             {"enemies_spawned", gm->enemiesSpawned},
                             {"game_seconds", gm->GetGameSeconds()}};
    // A win is never reported as kept unless the store took it.
    if (gm->IsWinDeclared()) report["saved"] = gm->IsWinSaved();
    return report;
}
