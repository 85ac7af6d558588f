/*
 * Turns a path of cells into world points through the grid, keeping a missing path distinct from
 * an empty one.
 */
#include "map/pathfinding/TilemapExtensions.h"

namespace Toolbox {

std::optional<std::vector<Point3>> TilemapExtensions::GetCellCenterWorld(
    const PathGrid& map, const std::optional<std::vector<Cell>>& cells) {
    if (!cells) return std::nullopt;
    std::vector<Point3> points;
    points.reserve(cells->size());
    for (const Cell& c : *cells) points.push_back(map.GetCellCenterWorld(c));
    return points;
}

}  // namespace Toolbox
