#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "GameStatics.h"
#include "TestDir.h"
#include "data/catalogue/CatalogueLoader.h"
#include "data/profile/DataManager.h"
#include "data/profile/UserProfileController.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/TweenManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/UISystem.h"
#include "ui/layers/LayerTemplates.h"
#include "ui/layers/UICanvasController.h"
#include "ui/lobby/LobbyController.h"
#include "ui/lobby/LobbyTemplates.h"

// A headless lobby: a real store in a scratch folder, the data manager over the real catalogue
// with its stage list cut or stretched to `stages`, and the layer manager opening CANVAS_LOBBY.
// `prepare` runs on the started profile before the lobby opens. Frames are 1/60 s.
class LobbyFixture {
public:
    explicit LobbyFixture(int stages = 12) : engine(std::make_unique<ks::ManualClock>(), 5) {
        ResetGameStatics();
        ks::Log::SetQuiet(true);
        dir = UniqueTestDir("ks_ui_lobby");
        std::filesystem::remove_all(dir);
        store = ks::Settings::Open(dir.string()).store;
        ks::Settings::SetInstance(store.get());
        engine.AddSystem<ks::AnimationSystem>(engine);
        engine.AddSystem<ks::TweenManager>();
        ks::UISystem::Get(engine);
        LayerTemplates::Register(engine);
        LobbyTemplates::Register(engine);
        auto shop = std::make_shared<DataShopController>();
        ContentReport report;
        CatalogueLoader::Load(std::string(KS_SOURCE_DIR) + "/assets/catalogue", *shop, report);
        const ShopDataStage first = shop->listDataStage.front();
        shop->listDataStage.resize(static_cast<size_t>(stages), first);
        data = DataManager::Ensure(engine, shop);
        Step();
    }
    ~LobbyFixture() {
        engine.scene().DestroyNonPersistent();
        for (ks::GameObject* root : std::vector<ks::GameObject*>(engine.scene().roots()))
            engine.scene().Destroy(root);
        engine.Step(0.0f);
        ResetGameStatics();
        ks::Settings::SetInstance(nullptr);
        store.reset();
        std::filesystem::remove_all(dir);
        ks::Log::SetQuiet(false);
    }

    UserProfileController& profile() { return *data->userProfile; }

    // Opens the lobby as the start scene leaves it and lets the first layout and scroll run.
    // `beforeStart` may name more layer templates on the manager before it shows its first layer.
    LobbyController* Open(const std::function<void(UICanvasController&)>& beforeStart = {}) {
        data->fisrtLayer = UICanvasKey::CANVAS_LOBBY;
        ks::GameObject* made = engine.Instantiate(LayerTemplates::kCanvasController);
        if (beforeStart && made) beforeStart(*made->GetComponent<UICanvasController>());
        Step(2);
        lobby = UICanvasController::Instance ? UICanvasController::Instance->GetLayer<LobbyController>()
                                             : nullptr;
        Step(70);
        return lobby;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60.0f);
    }
    // The live object of this name (active or not) anywhere in the scene.
    ks::GameObject* Find(const std::string& name) {
        for (ks::GameObject* root : engine.scene().roots())
            if (ks::GameObject* found = FindUnder(*root, name)) return found;
        return nullptr;
    }
    // Taps a button the way a player does (nothing when it cannot be pressed).
    bool Tap(const std::string& name) {
        ks::GameObject* object = Find(name);
        ks::Button* button = object ? object->GetComponent<ks::Button>() : nullptr;
        return button && object->activeInHierarchy() && button->Press();
    }

    std::filesystem::path dir;
    std::unique_ptr<ks::Settings> store;
    ks::Engine engine;
    DataManager* data = nullptr;
    LobbyController* lobby = nullptr;

private:
    static ks::GameObject* FindUnder(ks::GameObject& object, const std::string& name) {
        if (object.name == name && object.IsAlive()) return &object;
        for (ks::Transform* child : object.transform().children())
            if (ks::GameObject* found = FindUnder(child->gameObject(), name)) return found;
        return nullptr;
    }
};
