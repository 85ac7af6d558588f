#pragma once
#include <cstdint>
#include <vector>

#include "map/pathfinding/Cell.h"
#include "map/pathfinding/PathGrid.h"

namespace Toolbox {

// One route request between two world points.
struct PathQuery {
    Point3 start;
    Point3 goal;
};

// A random grid and requests on it, for measuring the searches and checking them against each other.
struct PathWorkload {
    PathGrid grid;
    // Requests that have a route; goals are any cell, blocked ones included.
    std::vector<PathQuery> reachable;
    // Requests without one: the far-off stop point, free goals in a closed-off pocket, blocked goals
    // whose substitute lies in such a pocket, in turn.
    std::vector<PathQuery> unreachable;
};

// Makes seeded random workloads: the same arguments give the same grid and requests on every platform.
class PathQueryGenerator {
  public:
    // A `width` x `height` grid from cell (0, 0) with about `wallShare` of its cells blocked, and up to
    // `count` requests of each kind (fewer unreachable ones when the grid has no closed-off pocket).
    static PathWorkload Make(int width, int height, float wallShare, int count, uint64_t seed);
};

}  // namespace Toolbox
