/*
 * Fronts a PhysicsWorld: it turns query arguments into solver shapes and passes frame events on to
 * the world. A query first calls EnsureSynced, then goes to the world's query object, with
 * degenerate sizes handled here beforehand. PreFrame marks the world stale, AfterFixedStep runs
 * the step, and LateFrame delivers events still waiting.
 */
#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorld.h"

namespace ks {
namespace {
b2PolygonShape BoxShape(Vec2 size) {
    b2PolygonShape box;
    // SetAsBox takes half extents. The floor keeps a flat box a valid polygon: size (2, 0) gives
    // half extents 1 and 0.0005. A negative size counts as its absolute value.
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, 0.0005f), std::max(std::fabs(size.y) * 0.5f, 0.0005f));
    // Box2D gives polygons a thin skin by default; without it the box ends at its real edges.
    box.m_radius = 0.0f;
    return box;
}
b2CircleShape CircleShape(float radius) {
    b2CircleShape circle;
    // A radius that is infinite, NaN or not above zero becomes 0, which leaves a point.
    circle.m_radius = std::isfinite(radius) && radius > 0 ? radius : 0.0f;
    return circle;
}
// Callers test this before BoxShape, since std::max there would let a NaN or infinite extent
// through to the solver.
bool ValidSize(Vec2 size) {
    return std::isfinite(size.x) && std::isfinite(size.y);
}
}  // namespace

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<PhysicsWorld>()) {}
// Defined here, where PhysicsWorld is a complete type; unique_ptr could not delete it from the
// header's forward declaration.
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::SetLayerCollision(int a, int b, bool collide) {
    world_->matrix().Set(a, b, collide);
}
bool PhysicsSystem::GetLayerCollision(int a, int b) const {
    return world_->matrix().Collide(a, b);
}
LayerMask PhysicsSystem::CollisionMaskOf(int a) const {
    return world_->matrix().MaskOf(a);
}

RaycastHit2D PhysicsSystem::Raycast(Vec2 origin, Vec2 direction, float distance, const QueryFilter& filter) {
    world_->EnsureSynced();
    return world_->queries().Raycast(origin, direction, distance, filter);
}

std::vector<RaycastHit2D> PhysicsSystem::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                    const QueryFilter& filter) {
    world_->EnsureSynced();
    return world_->queries().RaycastAll(origin, direction, distance, filter);
}

RaycastHit2D PhysicsSystem::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                       const QueryFilter& filter) {
    world_->EnsureSynced();
    // Written as a negation so that NaN, like zero or a negative radius, falls back to a plain
    // ray.
    if (!(radius > 0)) return world_->queries().Raycast(origin, direction, distance, filter);
    return world_->queries().ShapeCast(CircleShape(radius), origin, 0.0f, direction, distance, filter);
}

RaycastHit2D PhysicsSystem::BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance,
                                    const QueryFilter& filter) {
    world_->EnsureSynced();
    if (!ValidSize(size)) return {};
    return world_->queries().ShapeCast(BoxShape(size), origin, angle, direction, distance, filter);
}

Collider* PhysicsSystem::OverlapPoint(Vec2 point, const QueryFilter& filter) {
    world_->EnsureSynced();
    auto found = world_->queries().OverlapPoint(point, filter, true);
    return found.empty() ? nullptr : found[0];
}

std::vector<Collider*> PhysicsSystem::OverlapPointAll(Vec2 point, const QueryFilter& filter) {
    world_->EnsureSynced();
    return world_->queries().OverlapPoint(point, filter, false);
}

Collider* PhysicsSystem::OverlapCircle(Vec2 center, float radius, const QueryFilter& filter) {
    // Runs the full query and takes the front entry, so it costs as much as OverlapCircleAll.
    auto found = OverlapCircleAll(center, radius, filter);
    return found.empty() ? nullptr : found[0];
}

std::vector<Collider*> PhysicsSystem::OverlapCircleAll(Vec2 center, float radius, const QueryFilter& filter) {
    world_->EnsureSynced();
    // Without a positive radius the circle shrinks to its center, and a point test answers
    // instead.
    if (!(radius > 0)) return world_->queries().OverlapPoint(center, filter, false);
    return world_->queries().OverlapShape(CircleShape(radius), center, 0.0f, filter, false);
}

Collider* PhysicsSystem::OverlapBox(Vec2 center, Vec2 size, float angle, const QueryFilter& filter) {
    auto found = OverlapBoxAll(center, size, angle, filter);
    return found.empty() ? nullptr : found[0];
}

std::vector<Collider*> PhysicsSystem::OverlapBoxAll(Vec2 center, Vec2 size, float angle,
                                                    const QueryFilter& filter) {
    world_->EnsureSynced();
    if (!ValidSize(size)) return {};
    return world_->queries().OverlapShape(BoxShape(size), center, angle, filter, false);
}

void PhysicsSystem::SyncTransforms() {
    // With forStep false, queued moves, forces and impulses stay queued for the next fixed step.
    world_->Sync(false, 0.0f);
}
int PhysicsSystem::ColliderCount() const {
    return world_->ColliderCount();
}
int PhysicsSystem::BodyCount() const {
    return world_->BodyCount();
}

void PhysicsSystem::PreFrame() {
    // Makes the frame's first query do a full sync, so it sees transforms moved since the last
    // one.
    world_->MarkStale();
}
void PhysicsSystem::AfterFixedStep(float dt) {
    world_->Step(dt);
}
void PhysicsSystem::LateFrame() {
    world_->DeliverPending();
}

}  // namespace ks
