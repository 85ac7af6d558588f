/*
 * Maps local ids to shared tiles and their source images; an absent id gives null.
 */
#include "platform/tilemap/TileSet.h"

namespace ks {

TileSet::TileSet(std::string name, int tileWidth, int tileHeight)
    : name_(std::move(name)), tileWidth_(tileWidth), tileHeight_(tileHeight) {}

void TileSet::SetTile(int id, std::shared_ptr<const Tile> tile, TileImage image) {
    // A negative id is ignored without any error.
    if (id < 0) return;
    if (!tile) {
        tiles_.erase(id);
        return;
    }
    tiles_[id] = Entry{std::move(tile), std::move(image)};
}

std::shared_ptr<const Tile> TileSet::GetTile(int id) const {
    auto it = tiles_.find(id);
    return it == tiles_.end() ? nullptr : it->second.tile;
}

const TileImage* TileSet::GetImage(int id) const {
    auto it = tiles_.find(id);
    // Points into the stored entry, so the pointer must not be kept once the tile is removed.
    return it == tiles_.end() ? nullptr : &it->second.image;
}

}  // namespace ks
