#pragma once
#include <optional>
#include <vector>

#include "map/pathfinding/Cell.h"
#include "map/pathfinding/PathGrid.h"

namespace Toolbox {

// The cell queries the searches make of the path-finding grid.
class TilemapExtensions {
public:
    // True when the cell lies in the grid's used bounds.
    static bool IsInBounds(const PathGrid& map, Cell cell) { return map.GetCellBounds().Contains(cell); }
    // True when the cell is in bounds and holds no tile: a cell a character may stand on.
    static bool IsCellEmpty(const PathGrid& map, Cell cell) {
        return IsInBounds(map, cell) && !map.HasTile(cell);
    }
    // The world centres of the cells, in order; none stays none.
    static std::optional<std::vector<Point3>> GetCellCenterWorld(
        const PathGrid& map, const std::optional<std::vector<Cell>>& cells);
};

}  // namespace Toolbox
