#pragma once
#include "platform/core/Component.h"

namespace ks {
class TileMap;
}

// Marks a child of the level's grid as one tile layer and gives access to its tiles.
class LevelTileMap : public ks::Component {
public:
    // The layer's tiles (owned by the level's loaded map).
    ks::TileMap* tileMap = nullptr;
};
