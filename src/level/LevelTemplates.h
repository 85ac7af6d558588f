#pragma once

namespace ks {
class Engine;
}
struct DataResourceInGame;

// The level's own scene objects: the game manager (with its pools and the night's fog objects), the
// main camera and the player's input manager. The game-play scene instantiates them by these names.
class LevelTemplates {
public:
    static constexpr const char* kGameManager = "GameManager";
    static constexpr const char* kCamera = "MainCamera";
    static constexpr const char* kInput = "InputManager";

    // Registers (or replaces) the three templates; the game manager carries `resources`.
    static void Register(ks::Engine& engine, const DataResourceInGame& resources);
};
