#pragma once
#include "platform/tilemap/Tile.h"

namespace ks {

// A tile that stands for an item or box placed by the level (a breakable box, a pickup): it carries
// the kind id that picks what is spawned there, plus the authored properties of that kind.
class ItemTile : public Tile {
public:
    ItemTile(std::string sprite, int kind, PropertyMap properties = {});

    // The item or box kind id.
    int GetKind() const { return kind_; }

private:
    int kind_;
};

}  // namespace ks
