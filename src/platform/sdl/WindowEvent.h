#pragma once
#include "platform/core/Vec2.h"

namespace ks {

// A window or device event in plain terms, for the input system and the app to route. Pointer
// positions are in the game's logical pixels (1080 x 1920, origin top-left); a pointer outside the
// letterboxed game area reports a position outside that range.
struct WindowEvent {
    enum class Kind { PointerDown, PointerUp, PointerMove, Back, FocusLost, FocusGained, Quit };
    Kind kind = Kind::PointerMove;
    Vec2 position;
    bool pressed = false;  // PointerMove: the pointer's button is held (a drag)
};

}  // namespace ks
