#pragma once
#include "platform/core/Vec2.h"

namespace ks {

// A pointer gesture as an interface control sees it: canvas units, y up.
struct UiPointerEvent {
    Vec2 position;       // where the pointer is, canvas space
    Vec2 pressPosition;  // where the gesture went down, canvas space
    Vec2 delta;          // movement since the previous event, canvas units
    Vec2 screen;         // where the pointer is, screen pixels
    double time = 0;     // real seconds of the engine
};

// Implemented by components that react to presses (buttons) or drags (scroll views). A press goes to
// the element hit and then up its parents: the nearest press handler gets down, up and click; when
// the pointer starts dragging, the nearest drag handler that accepts the direction takes over, and
// the press handler hears its up without a click.
class UiPointerHandler {
public:
    virtual ~UiPointerHandler() = default;
    // Takes down / up / click.
    virtual bool HandlesPress() const { return false; }
    // Takes drags; `delta` is the movement that started the drag.
    virtual bool HandlesDrag(Vec2 delta) const {
        (void)delta;
        return false;
    }
    virtual void OnUiPointerDown(const UiPointerEvent& /*e*/) {}
    // The press ended, by release or because a drag took over (no click follows then).
    virtual void OnUiPointerUp(const UiPointerEvent& /*e*/) {}
    virtual void OnUiPointerClick(const UiPointerEvent& /*e*/) {}
    virtual void OnUiBeginDrag(const UiPointerEvent& /*e*/) {}
    virtual void OnUiDrag(const UiPointerEvent& /*e*/) {}
    virtual void OnUiEndDrag(const UiPointerEvent& /*e*/) {}
};

}  // namespace ks
