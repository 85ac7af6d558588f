#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameStatics.h"
#include "TestDir.h"
#include "data/catalogue/CatalogueLoader.h"
#include "data/profile/DataManager.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/TweenManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/UISystem.h"
#include "ui/layers/LayerTemplates.h"
#include "ui/lobby/LobbyTemplates.h"

// What every headless lobby test stands on: a real store in a scratch folder (`dirName`), the
// systems the interface needs, the layer and lobby templates and the real catalogue in `shop`. The
// fixture built on it adds its own templates and services, then makes the data manager (`data`).
class LobbyWorld {
public:
    LobbyWorld(const LobbyWorld&) = delete;
    LobbyWorld& operator=(const LobbyWorld&) = delete;

    // Destroys every object (a fixture whose services the objects still use calls it first; again is
    // harmless).
    void DestroyScene() {
        engine.scene().DestroyNonPersistent();
        for (ks::GameObject* root : std::vector<ks::GameObject*>(engine.scene().roots()))
            engine.scene().Destroy(root);
        engine.Step(0.0f);
    }
    // The live object of this name (active or not) anywhere in the scene.
    ks::GameObject* Find(const std::string& name) {
        for (ks::GameObject* root : engine.scene().roots())
            if (ks::GameObject* found = FindUnder(*root, name)) return found;
        return nullptr;
    }
    // Taps a button the way a player does (nothing when it is hidden or cannot be pressed).
    bool Tap(const std::string& name) {
        ks::GameObject* object = Find(name);
        ks::Button* button = object ? object->GetComponent<ks::Button>() : nullptr;
        return button && object->activeInHierarchy() && button->Press();
    }

    std::filesystem::path dir;
    std::unique_ptr<ks::Settings> store;
    ks::Engine engine;
    std::shared_ptr<DataShopController> shop = std::make_shared<DataShopController>();
    DataManager* data = nullptr;

protected:
    LobbyWorld(const std::string& dirName, uint64_t seed)
        : engine(std::make_unique<ks::ManualClock>(), seed) {
        ResetGameStatics();
        ks::Log::SetQuiet(true);
        dir = UniqueTestDir(dirName);
        std::filesystem::remove_all(dir);
        store = ks::Settings::Open(dir.string()).store;
        ks::Settings::SetInstance(store.get());
        engine.AddSystem<ks::AnimationSystem>(engine);
        engine.AddSystem<ks::TweenManager>();
        ks::UISystem::Get(engine);
        LayerTemplates::Register(engine);
        LobbyTemplates::Register(engine);
        ContentReport report;
        CatalogueLoader::Load(std::string(KS_SOURCE_DIR) + "/assets/catalogue", *shop, report);
    }
    ~LobbyWorld() {
        DestroyScene();
        ResetGameStatics();
        ks::Settings::SetInstance(nullptr);
        store.reset();
        std::filesystem::remove_all(dir);
        ks::Log::SetQuiet(false);
    }

private:
    static ks::GameObject* FindUnder(ks::GameObject& object, const std::string& name) {
        if (object.name == name && object.IsAlive()) return &object;
        for (ks::Transform* child : object.transform().children())
            if (ks::GameObject* found = FindUnder(child->gameObject(), name)) return found;
        return nullptr;
    }
};
