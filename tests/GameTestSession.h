#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameStatics.h"
#include "TestDir.h"
#include "app/scenes/GamePlayScene.h"
#include "data/profile/DataManager.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"

// What a test of the real game-play scene needs around its engine: a fresh settings store of its
// own, the game's statics (and the scene's pending level choice) reset before and after, and every object
// torn down before the store goes. Declare it after the engine, so it is destroyed first.
class GameTestSession {
public:
    GameTestSession(ks::Engine& engine, const std::string& prefix)
        : engine_(engine), dir_(UniqueTestDir(prefix)) {
        ResetGameStatics();
        SetGamePlayStartLevel(-1);
        SetGamePlayMapFile("");
        ks::Log::SetQuiet(true);
        std::filesystem::remove_all(dir_);
        store_ = ks::Settings::Open(dir_.string()).store;
        ks::Settings::SetInstance(store_.get());
    }
    ~GameTestSession() {
        engine_.scene().DestroyNonPersistent();
        for (ks::GameObject* root : std::vector<ks::GameObject*>(engine_.scene().roots()))
            engine_.scene().Destroy(root);
        engine_.Step(0.0f);
        ResetGameStatics();
        SetGamePlayStartLevel(-1);
        SetGamePlayMapFile("");
        store_.reset();
        std::filesystem::remove_all(dir_);
    }
    GameTestSession(const GameTestSession&) = delete;
    GameTestSession& operator=(const GameTestSession&) = delete;

private:
    ks::Engine& engine_;
    std::filesystem::path dir_;
    std::unique_ptr<ks::Settings> store_;
};
