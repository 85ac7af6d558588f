#pragma once

namespace ks {
class Engine;
}
struct DataResourceInGame;

// The templates of the objects the map places and draws: the breakable box, the obstacle collider,
// one box explosion per entry of the resources' effect list, the route's dots, end marker, line and
// arrow, and the render window's wall block. The game-play scene registers them once.
class MapTemplates {
public:
    // Registers (or replaces) every map template under the names `resources` gives them.
    static void Register(ks::Engine& engine, const DataResourceInGame& resources);
    // Hit points of a fresh breakable box.
    static constexpr int kBoxHealth = 40;
};
