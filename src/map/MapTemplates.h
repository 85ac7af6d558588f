#pragma once

namespace ks {
class Engine;
}
struct DataResourceInGame;

// The templates of the objects the map places and draws: the breakable box, the obstacle collider,
// one box explosion per entry of the resources' effect list, the route's dots, end marker, line and
// arrow, the render window and its wall block; and the part kPart of the game manager's template,
// its tile-map renderer. The game-play scene registers them once.
class MapTemplates {
public:
    // Template name of the render window around the camera.
    static constexpr const char* kRenderWindow = "BounderRenTileMap";
    // Name of the part map adds to the game manager's template.
    static constexpr const char* kPart = "map";

    // Registers (or replaces) every map template under the names `resources` gives them.
    static void Register(ks::Engine& engine, const DataResourceInGame& resources);
    // Hit points of a fresh breakable box.
    static constexpr int kBoxHealth = 40;
};
