#pragma once
#include <vector>

#include "map/pathfinding/Cell.h"

namespace Toolbox {

// Turns a route of cell centres into one a character can walk without sharp turns.
class PathSmoothing {
public:
    // Resamples the route every 0.5 world units along its length (keeping its last point), then
    // relaxes the inner points twice towards their neighbours; the end points stay. A route of at
    // most one point comes back unchanged.
    static std::vector<Point3> SmoothSimple(const std::vector<Point3>& path);

private:
    static std::vector<Point3> Resample(const std::vector<Point3>& path);
    static void Relax(std::vector<Point3>& points);
};

}  // namespace Toolbox
