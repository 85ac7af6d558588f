#pragma once
#include <cstdint>
#include <string>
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
    // "20x150" and the like.
    std::string name;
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
    // A `width` x `height` grid from cell (0, 0) with about `wallShare` of its cells blocked, up to
    // `reachable` requests with a route and `unreachable` without (fewer when the grid has no
    // closed-off pocket).
    static PathWorkload Make(int width, int height, float wallShare, int reachable, int unreachable,
                             uint64_t seed);
    // The measured set: a 20 x 150 grid (a level window) and a 64 x 256 one, a quarter of the cells
    // walls, fixed seeds. The benchmark times these and a test checks both searches agree on them.
    static std::vector<PathWorkload> MakeBenchmarkSet();
};

}  // namespace Toolbox
