#pragma once
#include <optional>
#include <span>
#include <vector>

#include "map/pathfinding/Cell.h"
#include "map/pathfinding/MoveGraph.h"
#include "map/pathfinding/PathGrid.h"
#include "map/pathfinding/Utils.h"

namespace Toolbox {

// Grid path-finding for characters: A* over eight neighbours without corner cutting, Euclidean step
// costs and heuristic, with a reachable substitute for a blocked goal and straight runs compressed.
// Ties are broken by queue order, so the same grid and query always give the same route. Answers
// "no route" without searching when the goal lies in another region. Reuses buffers kept in the grid,
// so one grid serves one search at a time.
class AStar {
public:
    // The game's entry point: a route between two world points as cell centres, start first. None when
    // both points fall in one cell or no route exists (a far-off goal such as the stop point included).
    static std::optional<std::vector<Point3>> FindPathClosest(const PathGrid& map, Point3 start, Point3 goal);
    // Cell form: a goal that is blocked or outside the bounds (and is not the start) is replaced by
    // `ClosestCell(OpenCells(...))`; then `FindPath` with the Euclidean heuristic.
    static std::optional<std::vector<Cell>> FindPathClosest(const PathGrid& map, Cell start, Cell goal);
    // Cells from `start` to `goal` (only the two ends and the cells where the direction changes), or
    // none when no route exists. `start == goal` gives the one cell. `h` must not return NaN.
    static std::optional<std::vector<Cell>> FindPath(const MoveGraph& graph, Cell start, Cell goal,
                                                     Heuristic h);
    // The candidates for a blocked goal: free cells (or the start) of the first ring of the goal's
    // surroundings holding one, by a breadth-first walk from the goal; each once, in the order found,
    // each no farther from the goal than the one before.
    static std::vector<Cell> OpenCells(const PathGrid& map, Cell start, Cell goal);
    // The first candidate strictly nearest to `start`; `goal` when there is none.
    static Cell ClosestCell(std::span<const Cell> openCells, Cell start, Cell goal);
    // Before appending `v` to a path under construction: drops the last cell when it lies on a straight
    // run from the one before it to `v` (equal unit steps).
    static void RemoveDuplicates(std::vector<Cell>& path, Cell v);
};

}  // namespace Toolbox
