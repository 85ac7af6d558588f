#pragma once
#include <optional>
#include <string>
#include <vector>

#include "map/pathfinding/Cell.h"
#include "map/pathfinding/PathGrid.h"

namespace Toolbox::testing {

// A grid drawn in text, top row first (the top row has the highest y, x runs left to right from 0).
//   '.' free   '#' wall   'S' start   'T' start on a wall   'G' goal (free)   'X' goal on a wall
//   'a'...'z'  the cells the route must turn at, in order   'E' where the route must end instead of X
struct AsciiMap {
    PathGrid grid;
    Cell start;
    Cell goal;
    // Start, the turn cells, then G or E.
    std::vector<Cell> expected;

    // Parses `rows`; every row must have the same length.
    static AsciiMap Parse(const std::vector<std::string>& rows);
};

}  // namespace Toolbox::testing
