#pragma once
#include "platform/core/Vec2.h"
#include "platform/tilemap/Cell.h"

namespace ks {

// The layout shared by a level's tile maps: square cells of a fixed size, cell (0, 0) having its
// lower-left corner at the origin. Levels use the default of 1-unit cells at (0, 0), so a cell's
// integer coordinates are also the world point of its lower-left corner.
class Grid {
public:
    // 1-unit cells with cell (0, 0) at the origin.
    Grid() = default;
    // Cells of `cellSize` units (> 0) with cell (0, 0)'s lower-left corner at `origin`.
    Grid(float cellSize, Vec2 origin);

    // The cell holding a world point: floor of each coordinate, so (-0.5, 0.2) is cell (-1, 0). A
    // point on a cell edge belongs to the cell above/right of it. Non-finite or huge coordinates are
    // clamped to the int range instead of overflowing.
    Cell WorldToCell(Vec2 world) const;
    // The world point of a cell's lower-left corner.
    Vec2 CellToWorld(Cell cell) const;
    // The world point at the centre of a cell.
    Vec2 GetCellCenterWorld(Cell cell) const;

    // Side of one cell in world units.
    float GetCellSize() const { return cellSize_; }
    // World point of cell (0, 0)'s lower-left corner.
    Vec2 GetOrigin() const { return origin_; }

private:
    float cellSize_ = 1.0f;
    Vec2 origin_;
};

}  // namespace ks
