/*
 * Turns pointer gestures into a stick value, and taps and drag steps into world points. A press
 * arms a tap; a drag beginning on an enabled stick disarms it, records its origin and moves the
 * base there. Each drag step computes the value from the offset to that origin, and the end of the
 * drag puts base and knob back at the neutral position. Update raises the stored value, so a
 * finger held still keeps steering.
 */
#include "combat/JoystickController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/OpacityGroup.h"

// The neutral position, camera and mode are stored even when the camera is null and the call
// returns false.
bool JoystickController::Initialize(ks::Camera* camera, CanvasRenderMode mode) {
    if (!_canvasGroup) _canvasGroup = gameObject().GetComponent<ks::OpacityGroup>();
    SetNeutralPosition();
    TargetCamera = camera;
    renderMode_ = mode;
    if (!camera) {
        ks::Log::Error("JoystickController: you have to set a target camera");
        return false;
    }
    return true;
}

void JoystickController::SetNeutralPosition() {
    if (ks::GameObject* base = joystickTransform.Get()) _neutralPosition = base->transform().position();
}

float JoystickController::EvaluateInputValue(float vectorPosition) {
    // A range of zero or less gives no deflection instead of a division by zero. With MaxRange
    // 1.5, 0.75 becomes 0.5 and -3 becomes -1.
    if (vectorPosition == 0.0f || MaxRange <= 0.0f) return 0.0f;
    const float t = std::clamp(std::fabs(vectorPosition) / MaxRange, 0.0f, 1.0f);
    return vectorPosition > 0.0f ? t : -t;
}

// Uses the scene's main camera, not TargetCamera, which serves the canvas only. Without a main
// camera the screen point is passed on unchanged.
ks::Vec2 JoystickController::WorldPoint(ks::Vec2 screen) const {
    const ks::Camera* cam = ks::Camera::Main(engine().scene());
    return cam ? cam->ScreenToWorld(screen, ks::InputSystem::kCanvasSize) : screen;
}

// Offsets and MaxRange are in the units returned here: world units through a camera, pixels on an
// overlay.
ks::Vec2 JoystickController::CanvasPoint(ks::Vec2 screen) const {
    const ks::Camera* cam = TargetCamera.Get();
    if (renderMode_ == CanvasRenderMode::ScreenSpaceCamera && cam)
        return cam->ScreenToWorld(screen, ks::InputSystem::kCanvasSize);
    return screen;
}

void JoystickController::Place(ks::GameObject* o, ks::Vec2 p) {
    if (o) o->transform().SetPosition(p);
}

void JoystickController::SetOpacity(float alpha) {
    if (ks::OpacityGroup* g = _canvasGroup.Get()) g->alpha = alpha;
}

void JoystickController::OnPointerDown(const ks::PointerEvent&) {
    isPointing = true;
}

void JoystickController::OnPointerUp(const ks::PointerEvent& e) {
    if (!isPointing || OnPointerClickHandle.Count() == 0) return;
    isPointing = false;
    OnPointerClickHandle.Raise(WorldPoint(e.position));
}

void JoystickController::OnBeginDrag(const ks::PointerEvent& e) {
    if (!isEnableJoystick) return;
    isPointing = false;
    OnBeginDragEvent.Raise();
    SetOpacity(PressedOpacity);
    _beginPosition = CanvasPoint(e.position);
    Place(joystickTransform.Get(), _beginPosition);
}

void JoystickController::OnDrag(const ks::PointerEvent& e) {
    // Raised before the enabled test, so listeners can follow the finger while the stick is off.
    if (OnDragEvent.Count() > 0) OnDragEvent.Raise(WorldPoint(e.position));
    if (!isEnableJoystick) return;
    ks::Vec2 offset = CanvasPoint(e.position) - _beginPosition;
    // The length is limited before the axes are masked. An offset of (3, 4) with MaxRange 1.5
    // becomes (0.9, 1.2); with the vertical axis off the value is (0.6, 0), not full deflection.
    if (offset.Length() > MaxRange) offset = offset.Normalized() * MaxRange;
    if (!HorizontalAxisEnabled) offset.x = 0.0f;
    if (!VerticalAxisEnabled) offset.y = 0.0f;
    _newTargetPosition = offset;
    // Screen pixels grow downwards; the joystick's value, like the world, grows upwards.
    const float up = renderMode_ == CanvasRenderMode::ScreenSpaceOverlay ? -offset.y : offset.y;
    _joystickValue = {EvaluateInputValue(offset.x), EvaluateInputValue(up)};
    // The knob takes the offset without the sign change, because it is placed in canvas
    // coordinates.
    _newJoystickPosition = _beginPosition + _newTargetPosition;
    Place(knobTransform.Get(), _newJoystickPosition);
}

void JoystickController::OnEndDrag(const ks::PointerEvent&) {
    if (!isEnableJoystick) return;
    Place(joystickTransform.Get(), _neutralPosition);
    Place(knobTransform.Get(), _neutralPosition);
    _newJoystickPosition = _neutralPosition;
    // Must be cleared, or Update would go on raising the last deflection after the release.
    _joystickValue = {};
    SetOpacity(defaultOpacity);
}

void JoystickController::Update() {
    if (JoystickValue.Count() == 0 || (!HorizontalAxisEnabled && !VerticalAxisEnabled)) return;
    JoystickValue.Raise(_joystickValue);
}
