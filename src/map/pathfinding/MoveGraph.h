#pragma once
#include <vector>

#include "map/pathfinding/Cell.h"
#include "map/pathfinding/PathGrid.h"

namespace Toolbox {

// The graph the search walks: every empty cell of the grid, joined to its eight neighbours, except that
// a diagonal step needs both side cells empty too (no cutting a wall's corner).
class MoveGraph {
public:
    // Walks `map`, which must outlive the graph.
    explicit MoveGraph(const PathGrid& map) : map(map) {}

    // The empty neighbours of `v`: the straight ones right, down, left, up, then the diagonals
    // (1,-1), (-1,-1), (-1,1), (1,1) whose two side cells are empty. `v` itself may be blocked.
    std::vector<Cell> Neighbors(Cell v) const;
    // Cost of a step: the Euclidean distance (1 straight, the square root of 2 diagonal).
    float Cost(Cell a, Cell b) const;

    // The grid searched.
    const PathGrid& map;
};

}  // namespace Toolbox
