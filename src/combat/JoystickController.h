#pragma once
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/ListenerList.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/input/PointerEvent.h"

namespace ks {
class Camera;
class GameObject;
class OpacityGroup;
}  // namespace ks

// A floating virtual joystick: the base appears where the finger lands and a drag turns into a
// two-axis value in [-1, 1], raised every frame. A tap (press and release without a drag) is
// reported as a world point instead.
class JoystickController : public ks::Behaviour {
public:
    // How the joystick's canvas is drawn: in screen pixels, or through a camera (world units).
    enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    ks::Ref<ks::Camera> TargetCamera;
    bool isEnableJoystick = true;
    float PressedOpacity = 0.5f;
    float defaultOpacity = 0.0f;
    bool HorizontalAxisEnabled = true;
    bool VerticalAxisEnabled = true;
    // Full deflection distance, in the canvas's position units.
    float MaxRange = 1.5f;
    // Raised every frame with the value, (0, 0) included, so that a released stick stops the walk.
    ks::ListenerList<ks::Vec2> JoystickValue;
    // A press that has not turned into a drag.
    bool isPointing = false;
    ks::ListenerList<> OnBeginDragEvent;
    // A tap, with its world point; a drag step, with the finger's world point.
    ks::ListenerList<ks::Vec2> OnPointerClickHandle;
    ks::ListenerList<ks::Vec2> OnDragEvent;
    ks::Ref<ks::GameObject> knobTransform;
    ks::Ref<ks::GameObject> joystickTransform;
    ks::Vec2 _neutralPosition;
    ks::Vec2 _beginPosition;
    ks::Vec2 _joystickValue;
    ks::Vec2 _newTargetPosition;
    ks::Vec2 _newJoystickPosition;
    ks::Ref<ks::OpacityGroup> _canvasGroup;

    CanvasRenderMode ParentCanvasRenderMode() const { return renderMode_; }
    void SetParentCanvasRenderMode(CanvasRenderMode mode) { renderMode_ = mode; }

    // Must run once before the first drag. False, with a log line ending "you have to set a target
    // camera", when `camera` is null.
    bool Initialize(ks::Camera* camera, CanvasRenderMode mode = CanvasRenderMode::ScreenSpaceOverlay);
    // The base's current place becomes its rest position.
    void SetNeutralPosition();
    // One axis: |value| mapped from [0, MaxRange] to [0, 1], keeping the sign.
    virtual float EvaluateInputValue(float vectorPosition);

    // Pointer handlers, called by whatever routes the canvas's gestures (positions in screen pixels).
    void OnPointerDown(const ks::PointerEvent& e);
    void OnPointerUp(const ks::PointerEvent& e);
    void OnBeginDrag(const ks::PointerEvent& e);
    void OnDrag(const ks::PointerEvent& e);
    void OnEndDrag(const ks::PointerEvent& e);

    void Update() override;

private:
    ks::Vec2 CanvasPoint(ks::Vec2 screen) const;
    ks::Vec2 WorldPoint(ks::Vec2 screen) const;
    void SetOpacity(float alpha);
    static void Place(ks::GameObject* o, ks::Vec2 p);
    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;
};
