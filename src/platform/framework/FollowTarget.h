#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

namespace ks {

// When a follower moves: in Update, FixedUpdate or LateUpdate (after all updates).
enum class FollowUpdateMode { Update, FixedUpdate, LateUpdate };

// Keeps its object at a target's position plus an offset (a bar over a character). Without smoothing
// it snaps; stops when the target is gone.
class FollowTarget : public Behaviour {
public:
    Ref<GameObject> target;
    Vec2 offset{0.0f, 1.0f};
    FollowUpdateMode updateMode = FollowUpdateMode::LateUpdate;
    // Seconds to close most of the gap (0: snap).
    float positionSmoothing = 0.0f;
    bool followRotation = false;

    void SetTarget(GameObject* newTarget) { target.Reset(newTarget); }
    // Moves to the target at once.
    void Snap();

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void Follow(float dt);
};

}  // namespace ks
