#pragma once
#include <optional>
#include <vector>

#include "map/pathfinding/Cell.h"
#include "map/pathfinding/MoveGraph.h"
#include "map/pathfinding/PathGrid.h"
#include "map/pathfinding/Utils.h"

namespace Toolbox {

// The textbook form of the grid search: a linear priority list, hash maps made fresh for every query,
// no closed set. It gives exactly the results of `AStar`, much more slowly; it is kept as the yardstick
// the fast search is measured and checked against. The game calls `AStar`.
class ReferenceAStar {
public:
    // World form: none when both points fall in one cell, else the cell form's cells as world centres.
    static std::optional<std::vector<Point3>> FindPathClosest(const PathGrid& map, Point3 start, Point3 goal);
    // Cell form: a blocked or outside goal is first replaced by its substitute; then the search.
    static std::optional<std::vector<Cell>> FindPathClosest(const PathGrid& map, Cell start, Cell goal);
    // The search itself: cells from start to goal with straight runs compressed, or none.
    static std::optional<std::vector<Cell>> FindPath(const MoveGraph& graph, Cell start, Cell goal,
                                                     Heuristic h);
    // The candidate cells for a blocked goal, by the stateful breadth-first walk over the grid.
    static std::vector<Cell> OpenCells(const PathGrid& map, Cell start, Cell goal);
};

}  // namespace Toolbox
