/*
 * Sets up the start and lobby scenes and the templates they are made from. Both builders first go
 * through EnsureData, so whichever scene opens first creates the data manager and the other finds
 * it with its catalogue. The start scene draws a loading screen and leaves the next move to
 * StartSceneManager. The lobby scene settles the first layer, starts the menu music and then
 * instantiates its templates by name, which is why registration has to come before either scene is
 * built.
 */
#include "app/scenes/LobbyScenes.h"

#include <memory>
#include <string>

#include "app/scenes/DataManagerServices.h"
#include "data/audio/AudioAssistant.h"
#include "data/audio/SoundRequestPlayer.h"
#include "data/catalogue/CatalogueLoader.h"
#include "data/profile/DataManager.h"
#include "data/profile/StringHelper.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/AssetPaths.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/equipment/EquipmentTemplates.h"
#include "ui/layers/LayerTemplates.h"
#include "ui/lobby/LobbyTemplates.h"
#include "ui/lobby/StartSceneManager.h"
#include "ui/rewards/RewardsTemplates.h"

namespace {

// The scenes' objects, each a template of the subsystem that owns it, in the order they are made.
constexpr const char* kLobbyTemplates[] = {LayerTemplates::kCanvasController, SoundRequestPlayer::kTemplate};
constexpr const char* kStartManager = "StartSceneManager";

// The catalogue the data manager carries; loaded once for whichever scene makes the data manager.
std::shared_ptr<const DataShopController> Catalogue() {
    // Reusing the manager's own catalogue keeps a change of scene from reading the files again.
    if (DataManager::instance && DataManager::instance->dataShop) return DataManager::instance->dataShop;
    auto shop = std::make_shared<DataShopController>();
    ContentReport report;
    // A failed load is only logged, so callers always get a non-null catalogue, though it may be
    // incomplete.
    if (!CatalogueLoader::Load(ks::AssetPaths::Resolve("catalogue").string(), *shop, report))
        ks::Log::Error("lobby: the catalogue did not load");
    return shop;
}

// Adds the services on each call, also when the manager already existed. The result can be null,
// and callers have to allow for that.
DataManager* EnsureData(ks::Engine& engine) {
    DataManager* data = DataManager::Ensure(engine, Catalogue());
    if (data) AddDataManagerServices(data->gameObject());
    return data;
}

void BuildStart(ks::Engine& engine) {
    EnsureData(engine);
    ks::GameObject* canvas = ks::UiFactory::CreateCanvas(engine.scene(), "StartScreen", -100);
    ks::Image* bg = ks::UiFactory::CreateImage(*canvas, "Background", "lobby/start_screen", {1080, 1920});
    ks::RectTransform::Of(bg->gameObject())->Stretch();
    ks::Text* title = ks::UiFactory::CreateText(*canvas, "Title", "KORVANE SOLDIER", 96, {1000, 160});
    title->bold = true;
    title->color = ks::Color::FromBytes(255, 236, 170);
    ks::RectTransform::Of(title->gameObject())->anchoredPosition = {0, 420};
    ks::Text* hint = ks::UiFactory::CreateText(*canvas, "Loading", "Loading...", 48, {600, 80});
    hint->color = ks::Color::FromBytes(230, 230, 230);
    ks::RectTransform::Of(hint->gameObject())->anchoredPosition = {0, -700};
    // Made last, so the data manager and the loading screen are in place before the component that
    // decides where to go next exists.
    engine.Instantiate(kStartManager);
}

void BuildLobby(ks::Engine& engine) {
    DataManager* data = EnsureData(engine);
    // Opened directly (--scene Lobby) nothing chose a first layer: the lobby shows its own.
    if (data && data->fisrtLayer == UICanvasKey::NONE) data->fisrtLayer = UICanvasKey::CANVAS_LOBBY;
    if (AudioAssistant::instance) AudioAssistant::instance->PlayMusic(NameMusic::Menu);
    for (const char* name : kLobbyTemplates) engine.Instantiate(name);
}

}  // namespace

void RegisterLobbyScenes(ks::Engine& engine) {
    LayerTemplates::Register(engine);
    LobbyTemplates::Register(engine);
    RewardsTemplates::Register(engine);
    EquipmentTemplates::Register(engine);
    // The sound template may already have been registered elsewhere; the check avoids registering
    // it a second time.
    if (!engine.templates().Has(SoundRequestPlayer::kTemplate))
        SoundRequestPlayer::Register(engine, ks::AssetPaths::Resolve("audio"));
    engine.templates().Register(kStartManager,
                                [](ks::GameObject& root) { root.AddComponent<StartSceneManager>(); });
    engine.RegisterScene(StartSceneManager::kSceneName, BuildStart);
    engine.RegisterScene(std::string(StringHelper::SCENE_NAME_LOBBY), BuildLobby);
}
