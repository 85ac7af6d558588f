#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "map/pathfinding/Cell.h"
#include "platform/core/Vec2.h"

namespace Toolbox {

class SearchWorkspace;

// The path-finding grid: one layer (z = 0) of cells on the level grid, each blocked or free.
// It behaves like the tile map that feeds it: a blocked cell is a cell holding a tile, and the used
// bounds (`GetCellBounds`) grow to hold every cell ever blocked and do not shrink when a cell is freed
// (call `CompressBounds` for that). Only cells inside the bounds can be walked; every cell outside
// counts as blocked. A tile map keeps one of these in step by calling `SetBlocked` / `ClearBlocked`
// whenever it sets or removes a tile, or sets the bounds itself with `SetCellBounds`.
class PathGrid {
public:
    // The largest number of cells the bounds may cover; a level window is a few thousand.
    static constexpr int64_t kMaxCells = int64_t{1} << 24;

    // An empty grid: no bounds, so no cell is walkable. Cells are 1 x 1 world units from the origin.
    PathGrid();
    // A grid whose bounds are `bounds` (z clamped to the one layer), every cell free.
    explicit PathGrid(CellBounds bounds);
    // Copies the cells, bounds and layout; the search caches are not shared.
    PathGrid(const PathGrid& other);
    PathGrid& operator=(const PathGrid& other);
    PathGrid(PathGrid&&) noexcept;
    PathGrid& operator=(PathGrid&&) noexcept;
    ~PathGrid();

    // Places the grid in the world: cell (0, 0) has its lower-left corner at `origin`; cells are
    // `cellSize` world units wide and high. A non-positive size is refused (returns false).
    bool SetLayout(Point3 origin, ks::Vec2 cellSize);
    // The cell holding a world point (its z is ignored; the cell's z is 0).
    Cell WorldToCell(Point3 point) const;
    // The world centre of a cell, at the origin's depth.
    Point3 GetCellCenterWorld(Cell cell) const;

    // The used bounds (`cellBounds`): min inclusive, max exclusive, z always 0 ... 1 once non-empty.
    const CellBounds& GetCellBounds() const { return bounds_; }
    // Replaces the used bounds; blocked cells outside the new bounds are dropped. z is forced to the
    // one layer; an empty box empties the grid. Refuses (false, nothing changed) a box of more than
    // `kMaxCells` cells.
    bool SetCellBounds(CellBounds bounds);
    // Shrinks the bounds to the smallest box that holds every blocked cell (empty when none is).
    void CompressBounds();

    // Marks a cell blocked and grows the bounds to hold it. Returns false (and changes nothing) for a
    // cell off the z = 0 layer, one that would grow the bounds past `kMaxCells` cells, or one in the
    // last column or row of the int range (whose far edge the bounds cannot express).
    bool SetBlocked(Cell cell);
    // Frees a cell; the bounds stay. Cells outside the bounds are already free of tiles.
    void ClearBlocked(Cell cell);
    // True when the cell holds a tile (is marked blocked). Cells outside the bounds hold none.
    bool HasTile(Cell cell) const;
    // Frees every cell and empties the bounds.
    void ClearAll();

    // Changes whenever the set of walkable cells may have changed; search caches compare it.
    uint64_t GetVersion() const { return version_; }
    // The reusable search buffers of this grid (created on first use). Not for concurrent searches.
    SearchWorkspace& GetWorkspace() const;

private:
    int StorageIndex(Cell cell) const;
    void GrowStorageToHold(Cell cell);
    void Reshape(CellBounds storage);
    void Touch() { ++version_; }

    CellBounds bounds_{};
    CellBounds storage_{};
    std::vector<uint8_t> blocked_;
    Point3 origin_{};
    ks::Vec2 cellSize_{1.0f, 1.0f};
    uint64_t version_ = 1;
    mutable std::unique_ptr<SearchWorkspace> workspace_;
};

}  // namespace Toolbox
