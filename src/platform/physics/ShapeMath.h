#pragma once
#include "platform/physics/PhysicsProxies.h"

namespace ks {

// Exact overlap tests between solver shapes. The solver pads polygons with a thin skin; we test the
// true outlines so that a box collider of size 1 covers exactly one tile.
class ShapeMath {
public:
    // Distance proxy of a shape child, with the polygon skin removed.
    static b2DistanceProxy MakeProxy(const b2Shape& shape, int child);
    // The rounding radius of a shape (circles: their radius; polygons: none).
    static float RoundRadius(const b2Shape& shape) {
        return shape.GetType() == b2Shape::e_circle ? shape.m_radius : 0.0f;
    }
    // True when the shapes overlap or lie within `tolerance` of each other.
    static bool Overlap(const b2Shape& a, int childA, const b2Transform& xa, const b2Shape& b, int childB,
                        const b2Transform& xb, float tolerance);
    // True when two fixtures overlap (touching counts).
    static bool Overlap(const b2Fixture& a, const b2Fixture& b);
};

}  // namespace ks
