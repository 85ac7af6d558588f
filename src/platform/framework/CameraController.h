#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/framework/FrameworkEvents.h"

namespace ks {

class Camera;

// Moves its camera after a character: listens to CameraEvent (set target, start / stop following,
// refresh the confiner), CameraShakeEvent and FadeEvent on the event bus. The camera stays inside the
// confiner polygon's bounds (the view included), shakes on top of its follow position, and keeps a
// fade level that a drawing layer may show. Follows in LateUpdate, after everything has moved.
class CameraController : public Behaviour {
public:
    // Seconds to close most of the gap to the target (0: snaps).
    float followSmoothTime = 0.15f;
    // Offset from the target to the camera centre.
    Vec2 followOffset;
    // Only shakes on this channel move this camera.
    int channel = 0;

    // Prepares the controller (finds its camera); safe to call twice.
    void Init();
    void SetTarget(Character* character);
    Character* target() const { return target_.Get(); }
    void StartFollowing();
    void StopFollowing();
    bool isFollowing() const { return following_; }
    // The polygon (world points) the view must stay inside; empty: free.
    void SetConfiner(std::vector<Vec2> polygon);
    // Re-reads the confiner's bounds (after the polygon or the camera size changed).
    void RefreshConfiner();
    void Shake(float duration, float amplitude, float frequency, bool infinite = false);
    void StopShake();
    float shakeTimeLeft() const { return shakeLeft_; }
    // Fade level: 0 clear, 1 opaque; moves toward the last request in real time.
    float fadeAlpha() const { return fadeAlpha_; }
    void Fade(bool toOpaque, float duration);
    // The camera position without shake.
    Vec2 followPosition() const { return base_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Vec2 Confine(Vec2 p) const;
    Vec2 ShakeOffset() const;

    Ref<Character> target_;
    Ref<Camera> camera_;
    std::vector<Vec2> confiner_;
    Vec2 boundsMin_, boundsMax_;
    bool hasBounds_ = false;
    Vec2 base_;
    bool following_ = false;
    float shakeLeft_ = 0.0f, shakeAmplitude_ = 0.0f, shakeFrequency_ = 0.0f, shakeClock_ = 0.0f;
    bool shakeInfinite_ = false;
    bool wasShaking_ = false;
    float fadeAlpha_ = 0.0f, fadeTarget_ = 0.0f, fadeSpeed_ = 0.0f;
    uint64_t camId_ = 0, shakeId_ = 0, fadeId_ = 0;
};

}  // namespace ks
