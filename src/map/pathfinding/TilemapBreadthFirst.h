#pragma once
#include <functional>
#include <span>
#include <vector>

#include "map/pathfinding/Cell.h"

namespace Toolbox {

// Breadth-first walk over grid cells driven by a caller's connection test.
class TilemapBreadthFirst {
public:
    // Decides whether the walk may step from the first cell to the second. It may keep state: it is
    // called for every neighbour of every cell taken from the queue, visited or not.
    using ConnectionTest = std::function<bool(Cell current, Cell next)>;

    // Walks from `start`, trying `directions` in order from each cell taken from the queue; a neighbour
    // is queued when the test allows the step and it has not been visited yet (so a cell may wait in
    // the queue more than once). A cell counts as visited once all its directions were tried.
    // Returns the visited cells in the order they were first visited.
    static std::vector<Cell> BreadthFirstTraversal(Cell start, std::span<const Cell> directions,
                                                   const ConnectionTest& isConnected);
};

}  // namespace Toolbox
