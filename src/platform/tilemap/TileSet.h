#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/tilemap/Tile.h"

namespace ks {

// Where a tile's pixels come from, for the renderer to build its atlas: a whole image (image
// collections) or a rectangle of a sheet, in pixels from the image's top-left corner.
struct TileImage {
    std::string path;  // as resolved by the loader (relative to the working folder or absolute)
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A named collection of shared tiles addressed by local id (0-based, possibly sparse). Tile maps hold
// shared references to the same tile objects, so a tile stays alive while any map uses it, even after
// its set is gone.
class TileSet {
public:
    // An empty set; `tileWidth` and `tileHeight` are the tiles' size in pixels as authored.
    explicit TileSet(std::string name = {}, int tileWidth = 0, int tileHeight = 0);

    // Adds or replaces the tile of `id` (id >= 0; a null tile removes it). `image` is optional.
    void SetTile(int id, std::shared_ptr<const Tile> tile, TileImage image = {});
    // The tile of `id`, or null when the set has none.
    std::shared_ptr<const Tile> GetTile(int id) const;
    // True when the set has a tile of `id`.
    bool HasTile(int id) const { return tiles_.count(id) != 0; }
    // The tile's source pixels, or null when the set has no such tile.
    const TileImage* GetImage(int id) const;

    // Number of tiles.
    std::size_t Size() const { return tiles_.size(); }
    // The set's name as authored.
    const std::string& GetName() const { return name_; }
    // Tile width in pixels as authored.
    int GetTileWidth() const { return tileWidth_; }
    // Tile height in pixels as authored.
    int GetTileHeight() const { return tileHeight_; }

private:
    struct Entry {
        std::shared_ptr<const Tile> tile;
        TileImage image;
    };
    std::string name_;
    int tileWidth_;
    int tileHeight_;
    std::map<int, Entry> tiles_;
};

}  // namespace ks
