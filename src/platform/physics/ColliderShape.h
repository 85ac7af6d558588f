#pragma once
#include <vector>

#include "platform/core/Vec2.h"

namespace ks {

// The geometry of a collider in its object's local space, before the offset and the object's scale.
struct ColliderShape {
    enum class Kind { Box, Circle, Polygon };
    Kind kind = Kind::Box;
    Vec2 size{1.0f, 1.0f};                  // Box
    float radius = 0.5f;                    // Circle
    std::vector<std::vector<Vec2>> pieces;  // Polygon: convex pieces, counter-clockwise
};

}  // namespace ks
