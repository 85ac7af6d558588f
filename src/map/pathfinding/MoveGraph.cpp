/*
 * Lists the steps open from a cell and prices them; the fixed order of the results matters to a
 * search that settles equal priorities by queue order.
 */
#include "map/pathfinding/MoveGraph.h"

#include "map/pathfinding/TilemapExtensions.h"
#include "map/pathfinding/Utils.h"

namespace Toolbox {

std::vector<Cell> MoveGraph::Neighbors(Cell v) const {
    std::vector<Cell> result;
    for (const Cell& d : Utils::FourDirections) {
        if (TilemapExtensions::IsCellEmpty(map, v + d)) result.push_back(v + d);
    }
    for (const Cell& d : Utils::DiagonalDirections) {
        const Cell next = v + d;
        if (!TilemapExtensions::IsCellEmpty(map, next)) continue;
        // From (2,2), the step (1,-1) to (3,1) also needs (3,2) and (2,1) empty.
        if (!TilemapExtensions::IsCellEmpty(map, v + Cell{d.x, 0, 0})) continue;
        if (!TilemapExtensions::IsCellEmpty(map, v + Cell{0, d.y, 0})) continue;
        result.push_back(next);
    }
    return result;
}

float MoveGraph::Cost(Cell a, Cell b) const {
    return Utils::Distance(a, b);
}

}  // namespace Toolbox
