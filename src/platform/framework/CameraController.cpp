/*
 * Computes a camera position each LateUpdate from a follow point and a shake offset, and moves a
 * fade level alongside. Bus events and direct calls only change settings and state; LateUpdate is
 * where the transform is written. The follow point is stored without shake, so offsets do not
 * build up from frame to frame.
 */
#include "platform/framework/CameraController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/framework/Character.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"

namespace ks {

void CameraController::Awake() {
    Init();
}

// A camera already found is kept, but the follow point is read again from the transform at each
// call.
void CameraController::Init() {
    if (!camera_) camera_.Reset(gameObject().GetComponent<Camera>());
    base_ = transform().position();
}

// The handlers capture this, so OnDisable must remove them by the stored ids. Shakes are filtered
// by channel; fades are not.
void CameraController::OnEnable() {
    EventBus& bus = engine().events();
    camId_ = bus.Register<CameraEvent>([this](const CameraEvent& e) {
        switch (e.eventType) {
            case CameraEventType::SetTargetCharacter:
                SetTarget(e.targetCharacter);
                break;
            case CameraEventType::StartFollowing:
                StartFollowing();
                break;
            case CameraEventType::StopFollowing:
                StopFollowing();
                break;
            case CameraEventType::RefreshConfiner:
                RefreshConfiner();
                break;
        }
    });
    shakeId_ = bus.Register<CameraShakeEvent>([this](const CameraShakeEvent& e) {
        if (e.channel == channel) Shake(e.duration, e.amplitude, e.frequency, e.infinite);
    });
    fadeId_ = bus.Register<FadeEvent>([this](const FadeEvent& e) { Fade(e.fadeOut, e.duration); });
}

void CameraController::OnDisable() {
    EventBus& bus = engine().events();
    bus.Unregister<CameraEvent>(camId_);
    bus.Unregister<CameraShakeEvent>(shakeId_);
    bus.Unregister<FadeEvent>(fadeId_);
}

void CameraController::SetTarget(Character* character) {
    target_.Reset(character);
}

void CameraController::StartFollowing() {
    following_ = true;
    // Jumps straight to the target without smoothing. Without a target only the flag is set, and
    // following begins once SetTarget supplies one.
    if (Character* t = target_.Get()) base_ = Confine(t->transform().position() + followOffset);
}

void CameraController::StopFollowing() {
    following_ = false;
}

void CameraController::SetConfiner(std::vector<Vec2> polygon) {
    confiner_ = std::move(polygon);
    RefreshConfiner();
}

// Reduces the polygon to its axis-aligned box, starting from the first point. The camera size is
// not stored here, since Confine reads it at each call.
void CameraController::RefreshConfiner() {
    hasBounds_ = !confiner_.empty();
    if (!hasBounds_) return;
    boundsMin_ = boundsMax_ = confiner_.front();
    for (const Vec2& p : confiner_) {
        boundsMin_ = {std::min(boundsMin_.x, p.x), std::min(boundsMin_.y, p.y)};
        boundsMax_ = {std::max(boundsMax_.x, p.x), std::max(boundsMax_.y, p.y)};
    }
}

// Keeps the whole view inside the confiner's bounds; a view larger than them is centred on them.
Vec2 CameraController::Confine(Vec2 p) const {
    if (!hasBounds_) return p;
    const float halfH = camera_ ? camera_->orthographicSize : 0.0f;
    const float halfW = halfH * (RenderSystem::kLogicalWidth / RenderSystem::kLogicalHeight);
    auto clampAxis = [](float v, float lo, float hi, float half) {
        // For a half size of 5, bounds 0 to 20 limit the centre to 5 to 15, while bounds 0 to 8
        // give 4. This test also keeps the clamp's lower limit below its upper one.
        if (hi - lo <= 2 * half) return (lo + hi) * 0.5f;
        return std::clamp(v, lo + half, hi - half);
    };
    return {clampAxis(p.x, boundsMin_.x, boundsMax_.x, halfW),
            clampAxis(p.y, boundsMin_.y, boundsMax_.y, halfH)};
}

// A new shake replaces the running one. A finite request with no duration stops even an infinite
// shake.
void CameraController::Shake(float duration, float amplitude, float frequency, bool infinite) {
    if (duration <= 0.0f && !infinite) {
        StopShake();
        return;
    }
    shakeLeft_ = duration;
    shakeAmplitude_ = amplitude;
    shakeFrequency_ = frequency;
    shakeInfinite_ = infinite;
    shakeClock_ = 0.0f;
}

void CameraController::StopShake() {
    shakeLeft_ = 0.0f;
    shakeInfinite_ = false;
}

void CameraController::Fade(bool toOpaque, float duration) {
    fadeTarget_ = toOpaque ? 1.0f : 0.0f;
    // The speed is for the full range: a duration of 2 gives 0.5 per second, so a fade starting at
    // 0.5 ends after 1 second. Zero duration jumps at once.
    fadeSpeed_ = duration > 0.0f ? 1.0f / duration : 0.0f;
    if (fadeSpeed_ == 0.0f) fadeAlpha_ = fadeTarget_;
}

// Two sines at unrelated rates, so the shake does not look like a circle.
Vec2 CameraController::ShakeOffset() const {
    if (shakeLeft_ <= 0.0f && !shakeInfinite_) return {};
    const float t = shakeClock_ * shakeFrequency_ * 2.0f * kPi;
    // A finite shake dies away over its last quarter second: with 0.1 seconds left, the amplitude
    // is scaled by 0.4.
    const float fade = shakeInfinite_ ? 1.0f : std::min(1.0f, shakeLeft_ * 4.0f);
    return Vec2{std::sin(t), std::sin(t * 1.37f + 1.1f)} * (shakeAmplitude_ * fade);
}

void CameraController::LateUpdate() {
    const Time& time = engine().time();
    // The fade goes on whether the camera follows or not: a camera let go during a teleport must
    // still fade in and out.
    if (fadeAlpha_ != fadeTarget_) {
        // Real time keeps the fade running while game time is stopped. The min and max below land
        // exactly on the target, which ends the comparison above.
        const float step = fadeSpeed_ * time.unscaledDeltaTime;
        fadeAlpha_ = fadeAlpha_ < fadeTarget_ ? std::min(fadeTarget_, fadeAlpha_ + step)
                                              : std::max(fadeTarget_, fadeAlpha_ - step);
    }
    const bool shaking = shakeLeft_ > 0.0f || shakeInfinite_;
    // The wasShaking_ test gives one more pass after StopShake, which writes the position without
    // the offset. Otherwise the last shaken position would be taken as the new follow point.
    if (!following_ && !shaking && !wasShaking_) {
        // Left alone: whoever moves the camera owns its position.
        base_ = transform().position();
        return;
    }
    wasShaking_ = shaking;
    // The exponential makes smoothing independent of frame rate: after followSmoothTime seconds
    // about 63% of the gap is closed, in one step or several. It uses game time, so following
    // halts when that stops, while the shake runs on.
    if (Character* t = target_.Get(); following_ && t) {
        const Vec2 goal = Confine(t->transform().position() + followOffset);
        if (followSmoothTime <= 0.0f)
            base_ = goal;
        else
            base_ = Vec2::Lerp(base_, goal, 1.0f - std::exp(-time.deltaTime / followSmoothTime));
    }
    if (shakeLeft_ > 0.0f || shakeInfinite_) {
        shakeClock_ += time.unscaledDeltaTime;
        if (!shakeInfinite_) shakeLeft_ = std::max(0.0f, shakeLeft_ - time.unscaledDeltaTime);
    }
    transform().SetPosition(base_ + ShakeOffset());
}

}  // namespace ks
