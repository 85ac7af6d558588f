/*
 * Answers point, shape, ray and sweep queries against the solver world. Candidates come from the
 * broad phase, colliders the filter refuses are dropped, and the rest are tested against their
 * exact fixture shapes. Casts first look for overlaps at the origin and report them at distance 0;
 * only then do they sweep. A collider may own several fixtures, so results are reduced to one
 * entry per collider. An origin, centre or angle that is not finite gives an empty result.
 */
#include "platform/physics/ShapeQueries.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/ShapeMath.h"

namespace ks {
namespace {
// Longer casts (an "infinite" one included) are cut to this: far beyond any level.
constexpr float kMaxCastDistance = 100000.0f;
constexpr float kTouch = 1e-4f;

bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

b2AABB PointBox(Vec2 p) {
    b2AABB box;
    box.lowerBound = ToB2(p) - b2Vec2(kTouch, kTouch);
    box.upperBound = ToB2(p) + b2Vec2(kTouch, kTouch);
    return box;
}

b2AABB ShapeBox(const b2Shape& shape, const b2Transform& xf) {
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    return box;
}

// The solver's sweep stops up to a couple of hundredths short of contact (or a little past it for round
// shapes); close the remaining gap along the direction so distances are exact.
float Refine(const b2ShapeCastInput& in, const b2ShapeCastOutput& out, Vec2 dir, float length) {
    // Measures the gap left at the solver's stopping place and converts it to travel along the
    // cast. With length 10 and lambda 0.5 travel is 5; a gap of 0.02 met head-on (approach 1)
    // makes it 5.02, and met at approach 0.5 it makes 5.04. A negative gap, when the shapes
    // already overlap, shortens the travel.
    float travel = out.lambda * length;
    b2DistanceInput di;
    di.proxyA = in.proxyA;
    di.proxyB = in.proxyB;
    di.transformA = in.transformA;
    di.transformB = b2Transform(in.transformB.p + ToB2(dir * travel), in.transformB.q);
    di.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput d;
    b2Distance(&d, &cache, &di);
    const float gap = d.distance - (in.proxyA.m_radius + in.proxyB.m_radius);
    const float approach = -Vec2::Dot(dir, FromB2(out.normal));
    // On a grazing hit approach is near zero and the division would blow up, so the solver's own
    // distance stands.
    if (approach > 1e-3f) travel += gap / approach;
    return std::clamp(travel, 0.0f, length);
}

// Nearest wins; at equal distance the lower serial wins, so the result does not depend on the
// order in which the broad phase visits fixtures.
bool Better(float d, uint64_t serial, const RaycastHit2D& best, uint64_t bestSerial) {
    return !best.collider || d < best.distance || (d == best.distance && serial < bestSerial);
}
}  // namespace

bool ShapeQueries::Accept(const ColliderProxy& p, const QueryFilter& filter) {
    const Collider& c = *p.collider;
    return &c != filter.ignore && filter.mask.Contains(c.layer()) &&
           (filter.includeTriggers || !c.isTrigger());
}

// Makes dir unit length, limits distance, and returns whether there is anything to sweep. (3, 4)
// becomes (0.6, 0.8) and an infinite distance becomes kMaxCastDistance. A zero or non-finite
// direction becomes (0, 0) and returns false, which leaves callers with just the overlap test at
// the origin.
bool ShapeQueries::Normalize(Vec2& dir, float& distance) {
    if (!(distance > 0.0f)) distance = 0.0f;  // also NaN
    distance = std::min(distance, kMaxCastDistance);
    const float len = Finite(dir) ? dir.Length() : 0.0f;
    dir = len > 1e-9f ? dir / len : Vec2{};
    return len > 1e-9f && distance > 0.0f;
}

// Calls fn for each accepted fixture whose broad-phase box meets the given box. Those boxes are
// fattened by the solver, so a fixture passed to fn may not touch the box at all and fn must do
// its own exact test. A collider with several pieces can come up once per piece.
template <class Fn>
void ShapeQueries::ForEachIn(const b2AABB& box, const QueryFilter& filter, Fn fn) {
    // Straight through the broad phase, as the world's own query goes, without its extra hops.
    const b2BroadPhase& broadPhase = world_.GetContactManager().m_broadPhase;
    struct Query {
        const b2BroadPhase* broadPhase;
        const QueryFilter* filter;
        Fn* fn;
        bool QueryCallback(int32 id) {
            b2Fixture* f = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(id))->fixture;
            if (Accept(*ProxyOf(f), *filter)) (*fn)(f);
            return true;
        }
    } query{&broadPhase, &filter, &fn};
    broadPhase.Query(&query, box);
}

// Reports each accepted fixture the segment hits. What report returns steers the rest of the walk:
// a positive fraction cuts the ray to that length, 1 keeps it whole, and 0 ends it.
template <class Report>
void ShapeQueries::CastAccepted(b2Vec2 p1, b2Vec2 p2, const QueryFilter& filter, Report report) const {
    const b2BroadPhase& broadPhase = world_.GetContactManager().m_broadPhase;
    struct Ray {
        const b2BroadPhase* broadPhase;
        const QueryFilter* filter;
        Report* report;
        float RayCastCallback(const b2RayCastInput& input, int32 id) {
            const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(id));
            b2Fixture* f = proxy->fixture;
            // A negative value leaves the ray's length alone, so a refused collider cannot hide
            // what is behind it.
            if (!Accept(*ProxyOf(f), *filter)) return -1.0f;
            b2RayCastOutput out;
            if (!f->RayCast(&out, input, proxy->childIndex)) return input.maxFraction;
            const float fraction = out.fraction;
            const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
            return (*report)(f, point, out.normal, fraction);
        }
    } ray{&broadPhase, &filter, &report};
    b2RayCastInput input;
    input.p1 = p1;
    input.p2 = p2;
    input.maxFraction = 1.0f;
    broadPhase.RayCast(&ray, input);
}

// A hit for a cast that begins inside a collider: distance and fraction stay 0 and the normal
// faces back along the cast, as no surface was crossed.
RaycastHit2D ShapeQueries::StartHit(Collider* c, Vec2 origin, Vec2 dir) {
    RaycastHit2D hit;
    hit.collider = c;
    hit.point = hit.centroid = origin;
    hit.normal = -dir;
    return hit;
}

RaycastHit2D ShapeQueries::Raycast(Vec2 origin, Vec2 dir, float distance, const QueryFilter& filter) {
    if (!Finite(origin)) return {};
    const bool sweep = Normalize(dir, distance);
    // The solver's ray test does not report a shape that the ray starts inside, so such colliders
    // have to be found separately, before the sweep.
    std::vector<Collider*> inside = OverlapPoint(origin, filter, true);
    if (!inside.empty()) return StartHit(inside[0], origin, dir);
    if (!sweep) return {};
    RaycastHit2D best;
    uint64_t bestSerial = 0;
    CastAccepted(ToB2(origin), ToB2(origin + dir * distance), filter,
                 [&](b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) {
                     ColliderProxy* p = ProxyOf(f);
                     if (Better(fraction, p->serial, best, bestSerial)) {
                         best.collider = p->collider;
                         best.point = best.centroid = FromB2(point);
                         best.normal = FromB2(normal);
                         best.distance = fraction;  // scaled below
                         bestSerial = p->serial;
                     }
                     // Cuts the ray to this hit, so the tree skips whatever lies farther away.
                     return fraction;
                 });
    // Until here distance held a fraction, so that Better compared like with like. For a cast of
    // length 20, a fraction of 0.25 becomes distance 5.
    if (best.collider) {
        best.fraction = best.distance;
        best.distance *= distance;
    }
    return best;
}

std::vector<RaycastHit2D> ShapeQueries::RaycastAll(Vec2 origin, Vec2 dir, float distance,
                                                   const QueryFilter& filter) {
    std::vector<RaycastHit2D> hits;
    if (!Finite(origin)) return hits;
    const bool sweep = Normalize(dir, distance);
    for (Collider* c : OverlapPoint(origin, filter, false)) hits.push_back(StartHit(c, origin, dir));
    if (sweep) {
        CastAccepted(ToB2(origin), ToB2(origin + dir * distance), filter,
                     [&](b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) {
                         RaycastHit2D hit;
                         hit.collider = ProxyOf(f)->collider;
                         hit.point = hit.centroid = FromB2(point);
                         hit.normal = FromB2(normal);
                         hit.fraction = fraction;
                         hit.distance = fraction * distance;
                         hits.push_back(hit);
                         // Keeps the full length, so that farther colliders are reported as well.
                         return 1.0f;
                     });
    }
    // One entry per collider (a polygon cut in pieces reports each piece), nearest first.
    std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    // The list is sorted, so the first entry seen for a collider is its nearest: pieces hit at 2
    // and 3 leave only the one at 2. Overlaps at the origin were added first, and the stable sort
    // keeps them ahead of ray hits at distance 0.
    std::vector<RaycastHit2D> unique;
    for (auto& h : hits)
        if (std::none_of(unique.begin(), unique.end(), [&](auto& u) { return u.collider == h.collider; }))
            unique.push_back(h);
    return unique;
}

b2Fixture* ShapeQueries::StartOverlap(const b2Shape& shape, const b2Transform& xf, const QueryFilter& filter,
                                      float tolerance) {
    b2Fixture* best = nullptr;
    ForEachIn(ShapeBox(shape, xf), filter, [&](b2Fixture* f) {
        // Only a lower serial can replace the current best, so the costlier overlap test is
        // skipped for the others.
        if (best && ProxyOf(best)->serial <= ProxyOf(f)->serial) return;
        if (ShapeMath::Overlap(shape, 0, xf, *f->GetShape(), 0, f->GetBody()->GetTransform(), tolerance))
            best = f;
    });
    return best;
}

RaycastHit2D ShapeQueries::ShapeCast(const b2Shape& shape, Vec2 origin, float angle, Vec2 dir, float distance,
                                     const QueryFilter& filter) {
    if (!Finite(origin) || !std::isfinite(angle)) return {};
    const bool sweep = Normalize(dir, distance);
    const b2Transform start(ToB2(origin), b2Rot(angle * kDeg2Rad));
    // The sweep stops a hair short of contact; anything that close at the start counts as inside.
    if (b2Fixture* f = StartOverlap(shape, start, filter, b2_linearSlop))
        return StartHit(ProxyOf(f)->collider, origin, dir);
    if (!sweep) return {};
    const b2AABB startBox = ShapeBox(shape, start);
    const float extent = (startBox.upperBound - startBox.lowerBound).Length();
    // Pieces are twice the shape's diagonal, and at least 1 long. With a diagonal of 1.5 the chunk
    // is 3, and a cast of length 10 is walked as 0-3, 3-6, 6-9 and 9-10.
    const float chunk = std::max(1.0f, 2.0f * extent);
    b2ShapeCastInput in;
    in.proxyB = ShapeMath::MakeProxy(shape, 0);
    in.transformB = start;
    // Each test covers the whole cast, whichever piece found the fixture, so lambda is a fraction
    // of the full distance. The pieces only choose candidates.
    in.translationB = ToB2(dir * distance);
    RaycastHit2D best;
    uint64_t bestSerial = 0;
    // The set outlives the call; fixtures left from an earlier cast would be skipped in this one.
    seen_.clear();
    // A sweep in one piece meets each fixture once; only pieces that overlap can meet one again.
    const bool pieces = distance > chunk;
    // Walk the sweep in pieces so that a long cast through a dense level tests only what lies near
    // its path, and stop once a hit is nearer than everything left.
    for (float s = 0.0f; s < distance;) {
        const float e = std::min(s + chunk, distance);
        b2AABB box;
        box.Combine(ShapeBox(shape, b2Transform(ToB2(origin + dir * s), start.q)),
                    ShapeBox(shape, b2Transform(ToB2(origin + dir * e), start.q)));
        ForEachIn(box, filter, [&](b2Fixture* f) {
            // One test already covers the full sweep, so a fixture that was missed need not be
            // tried again in a later piece.
            if (pieces && !seen_.insert(f).second) return;
            in.proxyA = ShapeMath::MakeProxy(*f->GetShape(), 0);
            in.transformA = f->GetBody()->GetTransform();
            b2ShapeCastOutput out;
            if (!b2ShapeCast(&out, &in)) return;
            const float d = Refine(in, out, dir, distance);
            ColliderProxy* p = ProxyOf(f);
            if (!Better(d, p->serial, best, bestSerial)) return;
            best.collider = p->collider;
            best.point = FromB2(out.point);
            best.normal = FromB2(out.normal);
            best.distance = d;
            best.fraction = d / distance;
            best.centroid = origin + dir * d;
            bestSerial = p->serial;
        });
        // A hit beyond e is not final. With e at 3, a long fixture found now may be hit at 5 while
        // one in the next piece is hit at 4, so the walk goes on until the best hit lies within
        // the stretch already covered.
        if (best.collider && best.distance <= e) break;
        s = e;
    }
    return best;
}

// Sorting by serial puts the pieces of one collider side by side, which std::unique needs, and
// gives callers a stable order. The cut for firstOnly comes last, so the one kept has the lowest
// serial.
std::vector<Collider*> ShapeQueries::Finish(std::vector<ColliderProxy*>& found, bool firstOnly) {
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    if (firstOnly && found.size() > 1) found.resize(1);
    std::vector<Collider*> out;
    for (ColliderProxy* p : found) out.push_back(p->collider);
    return out;
}

std::vector<Collider*> ShapeQueries::OverlapPoint(Vec2 point, const QueryFilter& filter, bool firstOnly) {
    std::vector<ColliderProxy*> found;
    if (!Finite(point)) return {};
    // The small box only gathers candidates; TestPoint decides.
    ForEachIn(PointBox(point), filter, [&](b2Fixture* f) {
        if (f->TestPoint(ToB2(point))) found.push_back(ProxyOf(f));
    });
    return Finish(found, firstOnly);
}

// Collects colliders that overlap the shape placed at center and turned by angle degrees. Touching
// counts here, within kTouch, which is a tighter margin than the b2_linearSlop that ShapeCast
// allows at its start.
std::vector<Collider*> ShapeQueries::OverlapShape(const b2Shape& shape, Vec2 center, float angle,
                                                  const QueryFilter& filter, bool firstOnly) {
    std::vector<ColliderProxy*> found;
    if (!Finite(center) || !std::isfinite(angle)) return {};
    const b2Transform xf(ToB2(center), b2Rot(angle * kDeg2Rad));
    ForEachIn(ShapeBox(shape, xf), filter, [&](b2Fixture* f) {
        if (ShapeMath::Overlap(shape, 0, xf, *f->GetShape(), 0, f->GetBody()->GetTransform(), kTouch))
            found.push_back(ProxyOf(f));
    });
    return Finish(found, firstOnly);
}

}  // namespace ks
