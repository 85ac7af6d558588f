/*
 * Gives the display tests a complete small game to run in. The constructor goes in a fixed order:
 * old statics are cleared, the settings store is opened and made current, and only then is the
 * data manager created and stepped once, so it starts with a store in place. Tests then reach the
 * profile through the data manager's static instance.
 */
#pragma once
#include <filesystem>
#include <memory>

#include "GameStatics.h"
#include "TestDir.h"
#include "data/profile/DataManager.h"
#include "data/profile/UserProfileController.h"
#include "platform/anim/TweenManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"
#include "platform/ui/UISystem.h"

// A headless engine with a real settings store in a scratch folder and the persistent data manager
// (its profile and event manager) started on it. Frames are 1/60 s.
class DisplayFixture {
public:
    DisplayFixture() : engine(std::make_unique<ks::ManualClock>(), 9) {
        ResetGameStatics();
        ks::Log::SetQuiet(true);
        dir = UniqueTestDir("ks_ui_common");
        std::filesystem::remove_all(dir);
        auto opened = ks::Settings::Open(dir.string());
        store = std::move(opened.store);
        ks::Settings::SetInstance(store.get());
        engine.AddSystem<ks::TweenManager>();
        ks::UISystem::Get(engine);
        engine.Instantiate([](ks::GameObject& root) { root.AddComponent<DataManager>(); }, "DataManager");
        Step();
    }
    ~DisplayFixture() {
        ResetGameStatics();
        // The global pointer is cleared before the store it refers to is destroyed, and the store
        // goes before its folder. The engine is a member, so it outlives this whole body.
        ks::Settings::SetInstance(nullptr);
        store.reset();
        std::filesystem::remove_all(dir);
        ks::Log::SetQuiet(false);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60.0f);
    }
    UserProfileController& profile() { return *DataManager::instance->userProfile; }

    std::filesystem::path dir;
    std::unique_ptr<ks::Settings> store;
    ks::Engine engine;
};
