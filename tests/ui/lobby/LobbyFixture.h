#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "LobbyWorld.h"
#include "data/profile/DataManager.h"
#include "data/profile/UserProfileController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "ui/layers/LayerTemplates.h"
#include "ui/layers/UICanvasController.h"
#include "ui/lobby/LobbyController.h"

// A headless lobby: a real store in a scratch folder, the data manager over the real catalogue
// with its stage list cut or stretched to `stages`, and the layer manager opening CANVAS_LOBBY.
// `prepare` runs on the started profile before the lobby opens. Frames are 1/60 s.
class LobbyFixture : public LobbyWorld {
public:
    explicit LobbyFixture(int stages = 12) : LobbyWorld("ks_ui_lobby", 5) {
        const ShopDataStage first = shop->listDataStage.front();
        shop->listDataStage.resize(static_cast<size_t>(stages), first);
        data = DataManager::Ensure(engine, shop);
        Step();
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
    LobbyController* lobby = nullptr;
};
