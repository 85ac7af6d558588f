#pragma once
#include <unordered_set>
#include <vector>

#include "platform/physics/PhysicsProxies.h"
#include "platform/physics/QueryFilter.h"
#include "platform/physics/RaycastHit2D.h"

namespace ks {

// Ray casts, swept circle and box casts and overlap tests over the solver's broad phase. A cast that
// starts inside or touching a collider hits it at distance 0 (see PhysicsSystem).
class ShapeQueries {
public:
    explicit ShapeQueries(b2World& world) : world_(world) {}

    RaycastHit2D Raycast(Vec2 origin, Vec2 dir, float distance, const QueryFilter& filter);
    std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 dir, float distance, const QueryFilter& filter);
    // Sweeps `shape` (centred on the origin, turned by angle degrees).
    RaycastHit2D ShapeCast(const b2Shape& shape, Vec2 origin, float angle, Vec2 dir, float distance,
                           const QueryFilter& filter);
    std::vector<Collider*> OverlapPoint(Vec2 point, const QueryFilter& filter, bool firstOnly);
    std::vector<Collider*> OverlapShape(const b2Shape& shape, Vec2 center, float angle,
                                        const QueryFilter& filter, bool firstOnly);

    // True when the filter lets this collider be reported.
    static bool Accept(const ColliderProxy& p, const QueryFilter& filter);
    // A valid unit direction and a finite, non-negative length, or false (the cast only tests its start).
    static bool Normalize(Vec2& dir, float& distance);

private:
    // Casts a ray from p1 to p2 through the broad phase itself: a fixture the filter refuses costs a box
    // test and no shape intersection (a sight line through a crowd passes many bodies it ignores).
    // `report` answers as a solver ray callback does: the new largest fraction, or -1 to pass on.
    template <class Report>
    void CastAccepted(b2Vec2 p1, b2Vec2 p2, const QueryFilter& filter, Report report) const;
    template <class Fn>
    void ForEachIn(const b2AABB& box, const QueryFilter& filter, Fn fn);
    // The accepted fixture that overlaps the shape at its start with the lowest serial, or null.
    b2Fixture* StartOverlap(const b2Shape& shape, const b2Transform& xf, const QueryFilter& filter,
                            float tolerance);
    static RaycastHit2D StartHit(Collider* c, Vec2 origin, Vec2 dir);
    static std::vector<Collider*> Finish(std::vector<ColliderProxy*>& found, bool firstOnly);

    b2World& world_;
    std::unordered_set<b2Fixture*> seen_;
};

}  // namespace ks
