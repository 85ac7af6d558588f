#pragma once

namespace ks {
class Engine;
}

// The lobby's layer templates, built in code: the lobby (CANVAS_LOBBY) with its tab strip, tab bar
// and level map, and the character selection (CHOOSE_CHARACTER).
class LobbyTemplates {
public:
    static constexpr const char* kLobby = "LayerLobby";
    static constexpr const char* kChooseCharacter = "LayerChooseCharacter";
    static constexpr const char* kMapPage = "LobbyMapPage";

    // Registers the templates and names them for their keys.
    static void Register(ks::Engine& engine);
};
