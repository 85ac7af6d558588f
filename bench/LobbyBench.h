// A lobby bench's world: its own settings folder, the systems the interface needs, the layer and
// lobby templates and the real catalogue, with the data manager made. A bench adds its own templates
// in its constructor, then opens the lobby when it is ready.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/CatalogueLoader.h"
#include "data/profile/DataManager.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/TweenManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UiAutomation.h"
#include "ui/layers/LayerTemplates.h"
#include "ui/layers/UICanvasController.h"
#include "ui/lobby/LobbyController.h"
#include "ui/lobby/LobbyTemplates.h"

struct LobbyBench {
    // `name` names the settings folder (one per process, under the temporary folder).
    explicit LobbyBench(const std::string& name)
        : dir(std::filesystem::temp_directory_path() / ("ks_bench_" + name + "_" + std::to_string(getpid()))),
          engine(std::make_unique<ks::ManualClock>()) {
        ks::Log::SetQuiet(true);
        std::filesystem::remove_all(dir);
        settings = ks::Settings::Open(dir.string()).store;
        ks::Settings::SetInstance(settings.get());
        engine.AddSystem<ks::AnimationSystem>(engine);
        engine.AddSystem<ks::TweenManager>();
        engine.AddSystem<ks::RenderSystem>(engine);
        ks::UISystem::Get(engine);
        LayerTemplates::Register(engine);
        LobbyTemplates::Register(engine);
        shop = std::make_shared<DataShopController>();
        ContentReport report;
        CatalogueLoader::Load(std::string(KS_SOURCE_DIR) + "/assets/catalogue", *shop, report);
        data = DataManager::Ensure(engine, shop);
    }
    ~LobbyBench() {
        DestroyScene();
        DataManager::ResetStatics();
        UICanvasController::Instance = nullptr;
        LobbyController::ResetStatics();
        ks::Settings::SetInstance(nullptr);
        settings.reset();
        std::filesystem::remove_all(dir);
    }
    LobbyBench(const LobbyBench&) = delete;
    LobbyBench& operator=(const LobbyBench&) = delete;

    // Shows the lobby first: makes the layer manager, which it returns (null when it cannot).
    UICanvasController* OpenLobby() {
        data->fisrtLayer = UICanvasKey::CANVAS_LOBBY;
        ks::GameObject* made = engine.Instantiate(LayerTemplates::kCanvasController);
        return made ? made->GetComponent<UICanvasController>() : nullptr;
    }
    // Destroys every object (a bench whose statics the scene's objects still use calls it first;
    // again is harmless).
    void DestroyScene() {
        engine.scene().DestroyNonPersistent();
        for (ks::GameObject* root : std::vector<ks::GameObject*>(engine.scene().roots()))
            engine.scene().Destroy(root);
        engine.Step(0.0f);
    }
    void Steps(int frames, float frame) {
        for (int i = 0; i < frames; ++i) engine.Step(frame);
    }
    // Presses the named shown button; false when there is none.
    bool Tap(const std::string& name) {
        ks::GameObject* object = ks::UiAutomation::FindElement(engine, name);
        ks::Button* button = object ? object->GetComponent<ks::Button>() : nullptr;
        return button && button->Press();
    }

    std::filesystem::path dir;
    std::unique_ptr<ks::Settings> settings;
    ks::Engine engine;
    std::shared_ptr<DataShopController> shop;
    DataManager* data = nullptr;
};
