#pragma once
#include "platform/physics/PhysicsProxies.h"

namespace ks {

// Turns a collider's local shape into solver fixtures on its body. Shapes too small or degenerate for
// the solver get no fixture at all, rather than the solver's own fallback shape.
class FixtureBuilder {
public:
    // Sides or radii below this are treated as no shape.
    static constexpr float kMinExtent = 0.001f;

    // Replaces the proxy's fixtures; the shape is placed at relPos / relRot (degrees) in the body's
    // frame and scaled by `scale` in the collider's own frame.
    static void Build(ColliderProxy& p, b2Body& body, Vec2 relPos, float relRot, Vec2 scale);
    // Removes the proxy's fixtures from its body.
    static void Clear(ColliderProxy& p);
    // A convex polygon the solver accepts: 3..8 points, no two closer than its weld distance, area.
    static bool IsValidPiece(const std::vector<b2Vec2>& pts);

private:
    static void Add(ColliderProxy& p, b2Body& body, const b2Shape& shape);
};

}  // namespace ks
