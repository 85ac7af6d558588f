#pragma once

namespace ks {
class Engine;
}

// Installs the scenes "Start" (the game's first: it routes the player to the tutorial level or
// the lobby) and "Lobby" (the lobby layer with its tabs and level map, the menu music).
void RegisterLobbyScenes(ks::Engine& engine);
