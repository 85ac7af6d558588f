/*
 * Decides overlap by measuring the distance between two shapes' cores with the solver's GJK
 * routine and comparing it with their rounding radii plus a tolerance.
 */
#include "platform/physics/ShapeMath.h"

namespace ks {
namespace {
// Touching outlines count as overlapping; GJK cannot tell touching from crossing for two polygons.
constexpr float kTouch = 1e-4f;
}  // namespace

b2DistanceProxy ShapeMath::MakeProxy(const b2Shape& shape, int child) {
    b2DistanceProxy proxy;
    proxy.Set(&shape, child);
    proxy.m_radius = RoundRadius(shape);
    return proxy;
}

bool ShapeMath::Overlap(const b2Shape& a, int childA, const b2Transform& xa, const b2Shape& b, int childB,
                        const b2Transform& xb, float tolerance) {
    b2DistanceInput in;
    in.proxyA = MakeProxy(a, childA);
    in.proxyB = MakeProxy(b, childB);
    in.transformA = xa;
    in.transformB = xb;
    // With radii off the distance runs between cores: circles of radius 0.5 with centres 0.9 apart
    // give 0.9, which is below 0.5 + 0.5, so they overlap.
    in.useRadii = false;
    b2SimplexCache cache;
    // A zero count makes GJK start afresh instead of reading the unset cache.
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return out.distance < in.proxyA.m_radius + in.proxyB.m_radius + tolerance;
}

bool ShapeMath::Overlap(const b2Fixture& a, const b2Fixture& b) {
    return Overlap(*a.GetShape(), 0, a.GetBody()->GetTransform(), *b.GetShape(), 0,
                   b.GetBody()->GetTransform(), kTouch);
}

}  // namespace ks
