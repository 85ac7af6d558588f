#include "map/pathfinding/Utils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Toolbox {

float Utils::Distance(Cell a, Cell b) {
    // 64-bit sums: a far-off goal such as the stop point must not overflow the square.
    const int64_t dx = static_cast<int64_t>(a.x) - b.x;
    const int64_t dy = static_cast<int64_t>(a.y) - b.y;
    const int64_t dz = static_cast<int64_t>(a.z) - b.z;
    return std::sqrt(static_cast<float>(dx * dx + dy * dy + dz * dz));
}

float Utils::Distance(Point3 a, Point3 b) {
    const Point3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

Cell Utils::ClampUnit(Cell c) {
    return {std::clamp(c.x, -1, 1), std::clamp(c.y, -1, 1), std::clamp(c.z, -1, 1)};
}

}  // namespace Toolbox
