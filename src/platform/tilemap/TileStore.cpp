/*
 * Finds a cell by hashing its chunk and indexing inside it: cell (-1, 17) lies in chunk (-1, 1) at
 * index 1 * 16 + 15 = 31. A chunk appears on the first write to it and goes with its last tile, so
 * `used` and `size_` must follow each slot that fills or empties.
 */
#include "platform/tilemap/TileStore.h"

#include <algorithm>

namespace ks {

const std::shared_ptr<const Tile>* TileStore::Find(Cell cell) const {
    auto it = chunks_.find(ChunkOf(cell));
    if (it == chunks_.end()) return nullptr;
    const auto& slot = it->second.cells[IndexIn(cell)];
    // An empty slot reads the same as a missing chunk.
    return slot ? &slot : nullptr;
}

bool TileStore::Set(Cell cell, std::shared_ptr<const Tile> tile) {
    Chunk& chunk = chunks_[ChunkOf(cell)];
    auto& slot = chunk.cells[IndexIn(cell)];
    if (slot == tile) return false;
    // Replacing one tile by another leaves both counts alone.
    if (!slot) {
        ++chunk.used;
        ++size_;
    }
    slot = std::move(tile);
    return true;
}

bool TileStore::Erase(Cell cell) {
    auto it = chunks_.find(ChunkOf(cell));
    if (it == chunks_.end()) return false;
    auto& slot = it->second.cells[IndexIn(cell)];
    if (!slot) return false;
    slot.reset();
    --size_;
    if (--it->second.used == 0) chunks_.erase(it);
    return true;
}

void TileStore::Clear() {
    chunks_.clear();
    size_ = 0;
}

std::vector<Cell> TileStore::SortedCells() const {
    std::vector<Cell> cells;
    cells.reserve(size_);
    ForEachUnordered([&](Cell c, const Tile&) { cells.push_back(c); });
    std::sort(cells.begin(), cells.end());
    return cells;
}

}  // namespace ks
