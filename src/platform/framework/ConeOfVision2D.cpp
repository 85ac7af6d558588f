/*
 * Finds the objects inside a vision cone that have a clear line to its origin, keeps them nearest
 * first, and shapes an optional light to match. Each update can take its facing from the
 * transform, rescans when the interval is due, then syncs the light. A scan starts from the
 * colliders in a circle and narrows them by angle and by a ray against obstacles.
 */
#include "platform/framework/ConeOfVision2D.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Light2D.h"

namespace ks {

void ConeOfVision2D::SetDirectionAndAngles(float eulerZ) {
    angle_ = WrapAngle360(eulerZ);
    direction_ = Vec2::FromAngle(angle_);
}

void ConeOfVision2D::SetDirection(Vec2 direction) {
    if (direction.SqrLength() < 1e-8f) return;
    direction_ = direction.Normalized();
    angle_ = WrapAngle360(direction_.Angle());
}

Vec2 ConeOfVision2D::origin() const {
    return transform().position();
}

bool ConeOfVision2D::HasVisibleTarget() const {
    // Listed objects may have been destroyed since the last scan, so a non-empty list is not
    // enough.
    return std::any_of(visible_.begin(), visible_.end(), [](const Ref<GameObject>& r) { return bool(r); });
}

bool ConeOfVision2D::IsInCone(Vec2 point) const {
    const Vec2 to = point - origin();
    const float d2 = to.SqrLength();
    if (d2 > visionRadius * visionRadius) return false;
    // A point at the origin has no direction to compare, so it counts as inside.
    if (visionAngle >= 360.0f || d2 < 1e-10f) return true;
    // The angle is the full width: 90 sees 45 degrees to either side.
    return AngleBetween(direction_, to) <= visionAngle * 0.5f;
}

bool ConeOfVision2D::IsLineClear(Vec2 point) const {
    PhysicsSystem* physics = engine().GetSystem<PhysicsSystem>();
    if (!physics) return true;
    const Vec2 to = point - origin();
    const float d = to.Length();
    if (d < 1e-6f) return true;
    return !physics->Raycast(origin(), to / d, d, QueryFilter(obstacleMask, nullptr, false));
}

void ConeOfVision2D::ScanForTargets() {
    scannedOnce_ = true;
    visible_.clear();
    PhysicsSystem* physics = engine().GetSystem<PhysicsSystem>();
    if (!physics) return;
    const Vec2 o = origin();
    struct Seen {
        GameObject* object;
        float d2;
    };
    std::vector<Seen> seen;
    for (Collider* c : physics->OverlapCircleAll(o, visionRadius, QueryFilter(targetMask))) {
        GameObject* object = &c->gameObject();
        // Colliders sharing a rigidbody count as one target, the body's object.
        if (Rigidbody2D* body = c->attachedRigidbody()) object = &body->gameObject();
        // Skips this object and its ancestors, so a cone on a child does not see its own
        // character.
        if (object == &gameObject() || transform().IsChildOf(&object->transform())) continue;
        // Visibility is judged at the centre of the bounds; a collider that only reaches into the
        // cone with its edge is not seen.
        const Vec2 p = c->bounds().center();
        if (!IsInCone(p) || !IsLineClear(p)) continue;
        // The first visible collider of an object sets the distance it is sorted by.
        if (std::any_of(seen.begin(), seen.end(), [&](const Seen& s) { return s.object == object; }))
            continue;
        seen.push_back({object, (p - o).SqrLength()});
    }
    std::stable_sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) { return a.d2 < b.d2; });
    for (const Seen& s : seen) visible_.emplace_back(s.object);
}

void ConeOfVision2D::Update() {
    if (followTransformRotation) SetDirectionAndAngles(transform().rotation());
    scanClock_ += engine().time().deltaTime;
    // The first update scans at once, and an interval of zero or less scans every frame. The clock
    // restarts from zero, so an interval of 0.1 with frames of 0.03 scans every 0.12 s.
    if (!scannedOnce_ || scanFrequency <= 0.0f || scanClock_ >= scanFrequency) {
        scanClock_ = 0.0f;
        ScanForTargets();
    }
    SyncLight();
}

void ConeOfVision2D::SyncLight() {
    Light2D* light = visionLight.Get();
    if (!light) return;
    light->shape = visionAngle >= 360.0f ? Light2D::Shape::Disc : Light2D::Shape::Cone;
    light->radius = visionRadius;
    light->coneAngle = visionAngle;
    // The light adds its object's rotation to its direction.
    light->direction = angle_ - light->transform().rotation();
}

}  // namespace ks
