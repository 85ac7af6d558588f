#pragma once
#include <vector>

#include "platform/physics/Collider.h"

namespace ks {

// A simple polygon collider (convex or not, either winding), in local space around the offset.
// Concave outlines are cut into triangles. Until valid points are set it touches nothing.
class PolygonCollider2D : public Collider {
public:
    PolygonCollider2D() { shape_.kind = ColliderShape::Kind::Polygon; }

    // Sets the outline. False (and a log line naming the object) when the points do not make a simple
    // polygon with area: fewer than 3 distinct points, all on a line, crossing edges or not finite.
    // On failure the collider keeps no shape rather than a guessed one.
    bool SetPoints(const std::vector<Vec2>& points);
    const std::vector<Vec2>& points() const { return points_; }

private:
    std::vector<Vec2> points_;
};

}  // namespace ks
