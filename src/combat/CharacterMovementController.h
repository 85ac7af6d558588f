#pragma once
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/ListenerList.h"
#include "platform/core/Vec2.h"
#include "platform/input/PointerReceiver.h"

namespace ks {
class Scene;
}

// A notification carrying one world point.
class MovementEvent : public ks::ListenerList<ks::Vec2> {};

// The full-screen touch area of a level: every press and every drag step on the map is reported as
// the world point under the finger (through the main camera). It sits under the interface and the
// boxes, so it only hears what nothing above it took.
class CharacterMovementController : public ks::Behaviour, public ks::PointerReceiver {
public:
    // Priority among pointer receivers: the lowest, under boxes and the interface.
    static constexpr int kTouchPriority = 0;

    MovementEvent OnDragEvent;
    MovementEvent OnPointerDownEvent;
    // Touches are ignored while false (boss introduction, after game over).
    bool isInteractive = true;

    // The handlers of the gestures the input system routes here.
    void OnPointerDown(const ks::PointerEvent& e) override;
    void OnDrag(const ks::PointerEvent& e) override;
    bool AcceptsPointer(ks::Vec2 screen) override;

    // Makes the level's touch area, reporting presses and drags to `onTouch` (the map's walk).
    static CharacterMovementController* CreateTouchArea(ks::Scene& scene,
                                                        std::function<void(ks::Vec2)> onTouch);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Report(MovementEvent& event, ks::Vec2 screen);
    int receiverId_ = 0;
    bool registered_ = false;
};
