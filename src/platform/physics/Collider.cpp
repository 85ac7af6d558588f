/*
 * Links colliders to the physics world. Enabling finds the system and adds the collider, disabling
 * removes it, and the destructor makes the world forget it. Setters that change something go
 * through ShapeChanged, which raises the version and wakes the proxy if there is one. The body
 * lookup and the bounds are worked out from the object hierarchy and the current transform, not
 * from solver state.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/PolygonTriangulator.h"

namespace ks {

Collider::~Collider() {
    // system_ is set on the first enable, so a collider that was never enabled has no world to
    // leave.
    if (system_) system_->world().ForgetCollider(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetOffset(Vec2 offset) {
    if (offset_ == offset) return;
    offset_ = offset;
    ShapeChanged();
}

void Collider::WakeProxy() {
    // Relies on ShapeChanged having checked proxy_, which is dereferenced here without a test.
    if (system_) system_->world().Wake(*proxy_);
}

Rigidbody2D* Collider::attachedRigidbody() const {
    // Asked for every trigger event and every hit, while it changes only when components come or
    // go, a behaviour starts or stops, or an object changes parent: all of which move the version.
    const uint64_t version = gameObject().scene().structureVersion();
    // A null answer is kept as well, so static colliders do not walk the hierarchy each time.
    // Version 0 means nothing has been found yet and is never taken as a match.
    if (rigidbodyVersion_ == version && version != 0) return rigidbody_;
    rigidbody_ = nullptr;
    rigidbodyVersion_ = version;
    // The walk starts at the collider's own object and stops at the first live, enabled body, so
    // the nearest one wins.
    for (Transform* t = &transform(); t && !rigidbody_; t = t->parent())
        for (auto& c : t->gameObject().components())
            if (auto* rb = ComponentCast<Rigidbody2D>(c.get());
                rb && rb->IsAlive() && rb->isActiveAndEnabled()) {
                rigidbody_ = rb;
                break;
            }
    return rigidbody_;
}

Bounds2D Collider::bounds() const {
    const Transform& t = transform();
    const Vec2 s = t.lossyScale();
    const float rot = t.rotation();
    const Vec2 pos = t.position();
    // Scale is applied along the object's own axes before rotation; the other order would skew an
    // unevenly scaled shape.
    auto world = [&](Vec2 local) { return pos + Vec2{local.x * s.x, local.y * s.y}.Rotated(rot); };
    const Vec2 c = world(offset_);
    // Starts as a point at the offset, which is also the result for a polygon without pieces.
    Bounds2D b{c, c};
    switch (shape_.kind) {
        case ColliderShape::Kind::Box: {
            const Vec2 h = shape_.size * 0.5f;
            for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}})
                b.Encapsulate(world(offset_ + corner));
            break;
        }
        case ColliderShape::Kind::Circle: {
            // Rotation does not matter for a circle. Radius 0.5 under scale (2, -3) gives 1.5.
            const float r = std::max(shape_.radius, 0.0f) * std::max(std::fabs(s.x), std::fabs(s.y));
            b = {c - Vec2{r, r}, c + Vec2{r, r}};
            break;
        }
        case ColliderShape::Kind::Polygon:
            for (const auto& piece : shape_.pieces)
                for (Vec2 v : piece) b.Encapsulate(world(offset_ + v));
            break;
    }
    return b;
}

void Collider::OnEnable() {
    if (!system_) system_ = engine().GetSystem<PhysicsSystem>();
    if (!system_) {
        // Static, so the warning appears once per run and not once per collider.
        static bool told = false;
        if (!told)
            Log::Warning("a collider was enabled on \"" + gameObject().name +
                         "\" but the engine has no PhysicsSystem");
        told = true;
        return;
    }
    system_->world().AddCollider(*this);
}

void Collider::OnDisable() {
    if (system_) system_->world().RemoveCollider(*this, true);
}

void BoxCollider2D::SetSize(Vec2 size) {
    if (shape_.size == size) return;
    shape_.size = size;
    ShapeChanged();
}

void CircleCollider2D::SetRadius(float radius) {
    if (shape_.radius == radius) return;
    shape_.radius = radius;
    ShapeChanged();
}

bool PolygonCollider2D::SetPoints(const std::vector<Vec2>& points) {
    points_ = points;
    std::string error;
    const bool ok = PolygonTriangulator::Split(points, shape_.pieces, error);
    if (!ok)
        Log::Warning("polygon collider on \"" + gameObject().name + "\": " + error + "; it has no shape");
    // Runs after a failed split too, because the points and pieces may no longer match what was
    // built before.
    ShapeChanged();
    return ok;
}

}  // namespace ks
