/*
 * Rebuilds a proxy's solver fixtures from its collider's shape. Build clears the old fixtures
 * first, then places the shape in the body's frame and adds one fixture for a box or circle, or
 * one per usable polygon piece. A shape that fails the size checks leaves the proxy with no
 * fixtures.
 */
#include "platform/physics/FixtureBuilder.h"

#include <algorithm>
#include <cmath>

namespace ks {

bool FixtureBuilder::IsValidPiece(const std::vector<b2Vec2>& pts) {
    const int n = static_cast<int>(pts.size());
    if (n < 3 || n > b2_maxPolygonVertices) return false;
    const float weld = 0.5f * b2_linearSlop;
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(pts[i].x) || !std::isfinite(pts[i].y)) return false;
        // weld is half a slop, and weld squared times 4 is one slop squared, so points must be at
        // least a full slop apart.
        for (int j = i + 1; j < n; ++j)
            if (b2DistanceSquared(pts[i], pts[j]) < weld * weld * 4.0f) return false;
    }
    float area = 0.0f;
    // The cross products add up to twice the signed area. Dropping the sign accepts either
    // winding, which a mirroring scale can reverse.
    for (int i = 0; i < n; ++i) area += b2Cross(pts[i], pts[(i + 1) % n]);
    return std::fabs(area) * 0.5f > 10.0f * b2_epsilon;
}

void FixtureBuilder::Add(ColliderProxy& p, b2Body& body, const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1.0f;
    def.friction = 0.0f;  // seen from above: walls should not grab bodies sliding along them
    def.isSensor = p.collider->isTrigger();
    // Fixtures hold the proxy's address, so it must not move in memory while they exist.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&p);
    p.fixtures.push_back(body.CreateFixture(&def));
}

void FixtureBuilder::Clear(ColliderProxy& p) {
    // Counts over every world, so that no two sets of fixtures ever share a stamp.
    static uint64_t stamps = 0;
    // The stamp moves even when there is nothing to remove.
    p.fixtureStamp = ++stamps;
    if (b2Body* body = p.Body())
        for (b2Fixture* f : p.fixtures) body->DestroyFixture(f);
    p.fixtures.clear();
}

void FixtureBuilder::Build(ColliderProxy& p, b2Body& body, Vec2 relPos, float relRot, Vec2 scale) {
    Clear(p);
    const Collider& c = *p.collider;
    const ColliderShape& s = c.shape();
    auto place = [&](Vec2 local) {
        Vec2 scaled{local.x * scale.x, local.y * scale.y};
        return ToB2(relPos + scaled.Rotated(relRot));
    };
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            const float hx = std::fabs(s.size.x * scale.x) * 0.5f, hy = std::fabs(s.size.y * scale.y) * 0.5f;
            // The sign is tested on the raw size because fabs hides it: width -2 would give hx =
            // 1. The negated comparisons also turn away NaN.
            if (!(s.size.x > 0 && s.size.y > 0) || !(hx >= kMinExtent && hy >= kMinExtent)) break;
            b2PolygonShape box;
            box.SetAsBox(hx, hy, place(c.offset()), relRot * kDeg2Rad);
            Add(p, body, box);
            break;
        }
        case ColliderShape::Kind::Circle: {
            const float r = s.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
            if (!(s.radius > 0) || !(r >= kMinExtent)) break;
            b2CircleShape circle;
            circle.m_radius = r;
            circle.m_p = place(c.offset());
            Add(p, body, circle);
            break;
        }
        case ColliderShape::Kind::Polygon:
            for (const auto& piece : s.pieces) {
                std::vector<b2Vec2> pts;
                for (Vec2 v : piece) pts.push_back(place(v + c.offset()));
                // Checked after placing, since scale can flatten a good piece. A bad piece is
                // skipped and the others are still built.
                if (!IsValidPiece(pts)) continue;
                b2PolygonShape poly;
                poly.Set(pts.data(), static_cast<int32>(pts.size()));
                Add(p, body, poly);
            }
            break;
    }
    // Set even when no fixture was made: it marks the shape as processed, not as present.
    p.built = true;
}

}  // namespace ks
