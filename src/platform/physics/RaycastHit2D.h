#pragma once
#include "platform/core/Vec2.h"

namespace ks {

class Collider;
class Transform;

// The result of a ray, circle or box cast. A miss has no collider and every other field zero, so its
// point is the world origin (0, 0).
struct RaycastHit2D {
    Collider* collider = nullptr;
    Vec2 point;             // where the ray or swept shape first touches the collider
    Vec2 normal;            // surface normal of the collider at that point (unit)
    Vec2 centroid;          // ray: same as point; shape casts: the shape's centre at the hit
    float distance = 0.0f;  // from the origin along the direction
    float fraction = 0.0f;  // distance / the cast's length

    explicit operator bool() const { return collider != nullptr; }
    // The hit collider's transform, or null on a miss.
    Transform* transform() const;
};

}  // namespace ks
