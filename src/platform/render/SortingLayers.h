#pragma once

namespace ks {

// Named sorting layers. Lower layers draw first; the gaps leave room for layers added later.
struct SortingLayers {
    static constexpr int Ground = 0;      // tile maps
    static constexpr int Default = 100;   // characters, props, projectiles
    static constexpr int Effects = 200;   // particles, flashes, bars over characters
    static constexpr int Night = 300;     // the darkness overlay of night levels
    static constexpr int WorldTop = 400;  // world text and markers drawn over the darkness
    static constexpr int Ui = 1000;       // screen-space interface, drawn after the world
};

}  // namespace ks
