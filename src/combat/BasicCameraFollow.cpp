/*
 * Moves the object toward its target with a damped spring step each frame. Update seeds the
 * spring's velocity from the current gap, and SmoothDamp turns that into the next position. The
 * velocity it writes back is dropped, so no momentum carries over between frames.
 */
#include "combat/BasicCameraFollow.h"

#include <algorithm>

#include "platform/core/Engine.h"

ks::Vec2 BasicCameraFollow::SmoothDamp(ks::Vec2 current, ks::Vec2 target, ks::Vec2& velocity,
                                       float smoothTime, float maxSpeed, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const ks::Vec2 goal = target;
    ks::Vec2 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float length = change.Length();
    if (length > maxChange && length > 0.0f) change = change * (maxChange / length);
    target = current - change;
    const ks::Vec2 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * decay;
    ks::Vec2 out = target + (change + temp) * decay;
    // Past the goal: stop there.
    if (ks::Vec2::Dot(goal - current, out - goal) > 0.0f) {
        // The dot product is positive only when the step ended beyond the goal, seen from where it
        // began.
        out = goal;
        velocity = {};
    }
    return out;
}

void BasicCameraFollow::Awake() {
    startingPosition = transform().position();
}

void BasicCameraFollow::Update() {
    const ks::GameObject* target = followTarget.Get();
    if (!target) return;
    const float dt = engine().time().deltaTime;
    if (dt <= 0.0f) return;
    const ks::Vec2 position = transform().position();
    targetPos = target->transform().position();
    // The spring is re-seeded each frame, so the pull follows the distance; the speed bound is the
    // frame time, which keeps the smoothing itself gentle.
    ks::Vec2 velocity = (targetPos - position) * moveSpeed;
    // At 60 frames a second and moveSpeed 1, a gap of 3 units closes by about 0.048 in one frame.
    transform().SetPosition(SmoothDamp(position, targetPos, velocity, 1.0f, dt, dt));
}
