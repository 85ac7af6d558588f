/*
 * Moves this object to its target's position plus an offset, at once or by easing towards it. The
 * three update callbacks share one routine, and the update mode lets just one of them act.
 */
#include "platform/framework/FollowTarget.h"

#include <cmath>

#include "platform/core/Engine.h"

namespace ks {

void FollowTarget::Snap() {
    if (GameObject* t = target.Get()) {
        transform().SetPosition(t->transform().position() + offset);
        if (followRotation) transform().SetRotation(t->transform().rotation());
    }
}

void FollowTarget::Follow(float dt) {
    GameObject* t = target.Get();
    if (!t) return;
    if (positionSmoothing <= 0.0f) {
        Snap();
        return;
    }
    const Vec2 goal = t->transform().position() + offset;
    // The exponential keeps the easing independent of the frame rate: after positionSmoothing
    // seconds about 63% of the gap to a still target is closed, however many steps that took.
    const float k = 1.0f - std::exp(-dt / positionSmoothing);
    transform().SetPosition(Vec2::Lerp(transform().position(), goal, k));
    if (followRotation) transform().SetRotation(t->transform().rotation());
}

void FollowTarget::Update() {
    if (updateMode == FollowUpdateMode::Update) Follow(engine().time().deltaTime);
}

void FollowTarget::FixedUpdate() {
    if (updateMode == FollowUpdateMode::FixedUpdate) Follow(engine().time().fixedDeltaTime);
}

void FollowTarget::LateUpdate() {
    if (updateMode == FollowUpdateMode::LateUpdate) Follow(engine().time().deltaTime);
}

}  // namespace ks
