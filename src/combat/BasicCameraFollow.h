#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

namespace ks {
class Transform;
}

// A plain camera follow: every frame with a target set, the object glides toward the target's
// position by a damped spring whose pull grows with the distance times moveSpeed.
class BasicCameraFollow : public ks::Behaviour {
public:
    // Where the object stood when it woke.
    ks::Vec2 startingPosition;
    // The object followed; nothing moves while it is absent.
    ks::Ref<ks::GameObject> followTarget;
    // The point aimed at in the last frame that moved.
    ks::Vec2 targetPos;
    // How strongly the distance to the target drives the glide (authored).
    float moveSpeed = 1.0f;

    // A damped approach from `current` to `target`: `velocity` is carried between calls, the change
    // considered is at most maxSpeed x smoothTime long, and the result never passes the target.
    static ks::Vec2 SmoothDamp(ks::Vec2 current, ks::Vec2 target, ks::Vec2& velocity, float smoothTime,
                               float maxSpeed, float dt);

    void Awake() override;
    void Update() override;
};
