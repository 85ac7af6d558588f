#pragma once
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/tilemap/Cell.h"
#include "platform/tilemap/Tile.h"

namespace ks {

// The cells of a tile map, kept in 16 x 16 chunks: a lookup is one hash and one index, whole-layer
// scans stay cheap, and a stray write far off the map costs one chunk, not a grid reaching it.
class TileStore {
public:
    // The cell's tile, or null when it is empty.
    const std::shared_ptr<const Tile>* Find(Cell cell) const;
    // Puts a (non-null) tile in the cell; false when the cell already held that very tile.
    bool Set(Cell cell, std::shared_ptr<const Tile> tile);
    // Empties the cell; false when it was empty.
    bool Erase(Cell cell);
    // Empties every cell.
    void Clear();
    // Number of used cells.
    std::size_t Size() const { return size_; }
    // The used cells in position order (x fastest, then y).
    std::vector<Cell> SortedCells() const;
    // Calls `visit(cell, tile)` for every used cell, in no particular order.
    template <class Visit>
    void ForEachUnordered(Visit&& visit) const;

private:
    static constexpr int kShift = 4;
    static constexpr int kSide = 1 << kShift;
    struct Chunk {
        std::array<std::shared_ptr<const Tile>, kSide * kSide> cells;
        int used = 0;
    };
    static Cell ChunkOf(Cell c) { return {c.x >> kShift, c.y >> kShift}; }
    static std::size_t IndexIn(Cell c) {
        return static_cast<std::size_t>((c.y & (kSide - 1)) * kSide + (c.x & (kSide - 1)));
    }

    std::unordered_map<Cell, Chunk> chunks_;
    std::size_t size_ = 0;
};

template <class Visit>
void TileStore::ForEachUnordered(Visit&& visit) const {
    for (const auto& [key, chunk] : chunks_) {
        for (int i = 0; i < kSide * kSide; ++i) {
            const auto& tile = chunk.cells[static_cast<std::size_t>(i)];
            if (tile) visit(Cell{key.x * kSide + i % kSide, key.y * kSide + i / kSide}, *tile);
        }
    }
}

}  // namespace ks
