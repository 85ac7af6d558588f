/*
 * Forwards static query calls to the PhysicsSystem of the engine that is current at the time of
 * the call. System() finds it, and the query then runs under that system's own syncing and
 * argument rules. Nothing is kept between calls.
 */
#include "platform/physics/Physics2D.h"

#include "platform/core/Engine.h"

namespace ks {

PhysicsSystem* Physics2D::System() {
    // Looked up afresh on each call, so no pointer outlives an engine that is replaced or torn
    // down.
    Engine* e = Engine::Instance();
    return e ? e->GetSystem<PhysicsSystem>() : nullptr;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, const QueryFilter& filter) {
    PhysicsSystem* s = System();
    // The miss value names its type because a bare {} cannot be an arm of a conditional
    // expression.
    return s ? s->Raycast(origin, direction, distance, filter) : RaycastHit2D{};
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                const QueryFilter& filter) {
    PhysicsSystem* s = System();
    return s ? s->RaycastAll(origin, direction, distance, filter) : std::vector<RaycastHit2D>{};
}

RaycastHit2D Physics2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                   const QueryFilter& filter) {
    PhysicsSystem* s = System();
    return s ? s->CircleCast(origin, radius, direction, distance, filter) : RaycastHit2D{};
}

RaycastHit2D Physics2D::BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance,
                                const QueryFilter& filter) {
    PhysicsSystem* s = System();
    return s ? s->BoxCast(origin, size, angle, direction, distance, filter) : RaycastHit2D{};
}

Collider* Physics2D::OverlapPoint(Vec2 point, const QueryFilter& filter) {
    PhysicsSystem* s = System();
    // Null means either that nothing matched or that there is no physics system; a caller who must
    // tell them apart can test System().
    return s ? s->OverlapPoint(point, filter) : nullptr;
}

Collider* Physics2D::OverlapCircle(Vec2 center, float radius, const QueryFilter& filter) {
    PhysicsSystem* s = System();
    return s ? s->OverlapCircle(center, radius, filter) : nullptr;
}

std::vector<Collider*> Physics2D::OverlapCircleAll(Vec2 center, float radius, const QueryFilter& filter) {
    PhysicsSystem* s = System();
    return s ? s->OverlapCircleAll(center, radius, filter) : std::vector<Collider*>{};
}

Collider* Physics2D::OverlapBox(Vec2 center, Vec2 size, float angle, const QueryFilter& filter) {
    PhysicsSystem* s = System();
    return s ? s->OverlapBox(center, size, angle, filter) : nullptr;
}

}  // namespace ks
