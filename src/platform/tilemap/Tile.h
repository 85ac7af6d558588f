#pragma once
#include <string>

#include "platform/tilemap/Cell.h"
#include "platform/tilemap/PropertyMap.h"

namespace ks {

// A tile: what a cell of a tile map holds. It names the sprite to draw by string; the renderer
// resolves the name. Tiles are immutable once placed and shared by every cell that uses them (held
// through std::shared_ptr<const Tile>, usually owned by a TileSet).
class Tile {
public:
    // A tile that always shows `sprite`; `tileClass` is the class authored for it, if any.
    explicit Tile(std::string sprite, PropertyMap properties = {}, std::string tileClass = {});
    virtual ~Tile() = default;

    // The sprite to draw at `cell`. The base tile ignores the cell.
    virtual const std::string& GetSprite(Cell cell) const;
    // The sprite shown when no cell is known (palettes, editors): the tile's main sprite.
    const std::string& GetSprite() const { return sprite_; }
    // The tile's class as authored ("" for a plain tile, "RuleTile", "ItemTile", or any other).
    const std::string& GetClass() const { return class_; }
    // Custom properties authored on the tile.
    const PropertyMap& GetProperties() const { return properties_; }

private:
    std::string sprite_;
    PropertyMap properties_;
    std::string class_;
};

}  // namespace ks
