/*
 * Turns a requested velocity plus a decaying push into displacement, swept against walls so that
 * the body stops short of them and slides along. The fixed step builds the displacement and hands
 * it to MoveBy, which other code may also call directly; both routes share the sweep and overwrite
 * the same collision flag. The sweep asks CastDistance for the first wall, advances up to it, then
 * spends what is left of the motion along the surface.
 */
#include "platform/framework/CharacterController2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"

namespace ks {

namespace {
// The first pass reaches a wall and the second slides along it. If the slide meets another wall,
// as in a corner, the remainder is dropped.
constexpr int kSlideIterations = 2;
}

void CharacterController2D::Awake() {
    FindParts();
}

void CharacterController2D::FindParts() {
    if (!collider_)
        for (Collider* c : gameObject().GetComponents<Collider>())
            if (!c->isTrigger()) {
                collider_.Reset(c);
                break;
            }
    if (!body_) body_.Reset(gameObject().GetComponent<Rigidbody2D>());
}

void CharacterController2D::SetMovement(Vec2 velocity) {
    currentMovement_ = velocity;
    // A zero velocity keeps the old facing, since it has no direction to normalize.
    if (velocity.SqrLength() > 1e-8f) currentDirection_ = velocity.Normalized();
}

void CharacterController2D::AddImpact(Vec2 impulse) {
    // With the default mass of 100, an impulse of length 500 adds a push of 5 units per second. A
    // mass of zero or less ignores pushes.
    if (impactMass > 0) impact_ += impulse / impactMass;
}

void CharacterController2D::Stop() {
    currentMovement_ = {};
    impact_ = {};
}

void CharacterController2D::FixedUpdate() {
    const float dt = engine().time().fixedDeltaTime * (engine().time().timeScale > 0 ? 1.0f : 0.0f);
    if (dt <= 0) return;
    const Vec2 delta = (currentMovement_ + impact_) * dt;
    // The push decays after it was used, so the first step gets it in full. With a falloff of 8
    // and a step of 0.02 s, 0.84 of it remains; the clamp stops a large falloff from reversing it.
    impact_ *= std::max(0.0f, 1.0f - impactFalloff * dt);
    if (impact_.SqrLength() < 1e-6f) impact_ = {};
    if (delta.SqrLength() < 1e-12f) {
        collided_ = false;
        return;
    }
    MoveBy(delta);
}

Vec2 CharacterController2D::MoveBy(Vec2 delta) {
    // Repeated here because the collider or body may have been added after Awake.
    FindParts();
    const Vec2 from = transform().position();
    const Vec2 made = Sweep(from, delta);
    const Vec2 to = from + made;
    if (Rigidbody2D* b = body_.Get(); b && b->IsSimulated()) {
        b->MovePosition(to);
        // Later casts this frame (other characters, cones) must see where we are going.
        transform().SetPosition(to);
    } else {
        transform().SetPosition(to);
    }
    return made;
}

Vec2 CharacterController2D::Sweep(Vec2 from, Vec2 delta) {
    collided_ = false;
    // This check must come before the loop, because CastDistance uses the physics system without
    // testing it.
    if (!engine().GetSystem<PhysicsSystem>()) return delta;
    Vec2 made, remaining = delta;
    for (int i = 0; i < kSlideIterations && remaining.SqrLength() > 1e-12f; ++i) {
        const float len = remaining.Length();
        const Vec2 dir = remaining / len;
        Vec2 normal;
        // The cast reaches one skin width past the move, so a wall just beyond its end still keeps
        // its gap.
        const float hit = CastDistance(from + made, dir, len + skinWidth, &normal);
        if (hit < 0) {
            made += remaining;
            break;
        }
        collided_ = true;
        // A wall closer than the skin gives a step of zero, never a step backwards.
        const float step = std::max(0.0f, hit - skinWidth);
        made += dir * std::min(step, len);
        // Example: a move of length 1 along (0.6, 0.8) hits a wall with normal (0, -1) at 0.5.
        // With a skin of 0.02 the step is 0.48, the rest is (0.312, 0.416), and removing its
        // normal part leaves (0.312, 0) for the next pass.
        const Vec2 rest = dir * (len - std::min(step, len));
        // Keep the part of the motion along the wall.
        remaining = rest - normal * Vec2::Dot(rest, normal);
    }
    return made;
}

// Distance to the first wall along dir (negative: none). A shape that already touches a wall is
// let go when the move takes it out (or keeps it from going deeper than the skin).
float CharacterController2D::CastDistance(Vec2 from, Vec2 dir, float distance, Vec2* normal) {
    PhysicsSystem* physics = engine().GetSystem<PhysicsSystem>();
    const QueryFilter filter(obstacleMask, collider_.Get(), false);
    Collider* c = collider_.Get();
    const Vec2 scale = transform().lossyScale();
    // A circle cannot stretch, so it takes the larger axis scale; a scale of (2, -3) gives 3.
    const float s = std::max(std::fabs(scale.x), std::fabs(scale.y));
    RaycastHit2D hit;
    float shrink = 0.0f;
    auto* circle = dynamic_cast<CircleCollider2D*>(c);
    auto* box = dynamic_cast<BoxCollider2D*>(c);
    const Vec2 center = c ? from + c->offset().Rotated(transform().rotation()) : from;
    if (circle && circle->radius() > 0) {
        hit = physics->CircleCast(center, circle->radius() * s, dir, distance, filter);
        shrink = circle->radius() * s - 2 * skinWidth;
    } else if (box) {
        const Vec2 size{box->size().x * std::fabs(scale.x), box->size().y * std::fabs(scale.y)};
        hit = physics->BoxCast(center, size, transform().rotation(), dir, distance, filter);
    } else {
        hit = physics->Raycast(center, dir, distance, filter);
    }
    if (!hit) return -1.0f;
    // Contact at the very start would block every direction, even the way out. If a slightly
    // smaller circle fits at the destination, the wall is ignored for this move: a radius of 0.5
    // is tested as 0.46.
    if (hit.distance <= 0.0f && circle && shrink > 0) {
        const Vec2 dest = center + dir * (distance - skinWidth);
        if (!physics->OverlapCircle(dest, shrink, filter)) return -1.0f;
    }
    *normal = hit.normal;
    return hit.distance;
}

}  // namespace ks
