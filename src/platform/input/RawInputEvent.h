#pragma once
#include "platform/core/Vec2.h"

namespace ks {

// One event from the device layer or a script, as queued for the next frame.
struct RawInputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Back, Focus, Quit };
    Kind kind = Kind::PointerMove;
    Vec2 position;         // pointer kinds: screen position in logical pixels
    bool focused = false;  // Focus: true when the window gained focus
};

}  // namespace ks
