#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "ui/layers/UICanvasKey.h"

// The game's first scene: sends a new player to the tutorial level and a returning one to the
// lobby, behind the loading panel.
class StartSceneManager : public ks::Behaviour {
public:
    static constexpr const char* kSceneName = "Start";
    static constexpr const char* kLobbySceneName = "Lobby";

    struct Route {
        std::string scene;
        UICanvasKey firstLayer = UICanvasKey::NONE;
    };
    // Where a player goes from the start.
    static Route GetRoute(bool isPlayedTutorial);

    // Reads the player's data and starts the load (the data manager exists by then).
    void Start() override;
};
