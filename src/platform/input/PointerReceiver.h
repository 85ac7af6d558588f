#pragma once
#include "platform/core/Vec2.h"
#include "platform/input/PointerEvent.h"

namespace ks {

// Something that takes pointer gestures: the UI toolkit above the world, the world touch area below.
// A receiver that accepts a press gets every later event of that gesture, wherever the pointer goes.
// Every callback may register or remove receivers, this one included.
class PointerReceiver {
public:
    virtual ~PointerReceiver() = default;

    // Whether this receiver takes a gesture that goes down at `screen`; asked only on a press, from the
    // highest priority down, until one says yes.
    virtual bool AcceptsPointer(Vec2 screen) = 0;
    // The gesture went down (always the first call of a gesture).
    virtual void OnPointerDown(const PointerEvent& /*e*/) {}
    // The pointer moved past the drag threshold; OnDrag follows at once with the same event.
    virtual void OnBeginDrag(const PointerEvent& /*e*/) {}
    // Each move once dragging.
    virtual void OnDrag(const PointerEvent& /*e*/) {}
    // The gesture went up (always called before OnPointerClick or OnEndDrag).
    virtual void OnPointerUp(const PointerEvent& /*e*/) {}
    // Up without a drag, soon enough after the press.
    virtual void OnPointerClick(const PointerEvent& /*e*/) {}
    // Up (or cancelled) after a drag began.
    virtual void OnEndDrag(const PointerEvent& /*e*/) {}
};

}  // namespace ks
