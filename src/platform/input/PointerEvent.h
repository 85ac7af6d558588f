#pragma once
#include "platform/core/Vec2.h"

namespace ks {

// One step of a pointer gesture as a receiver sees it. Positions are screen positions in logical
// pixels of the portrait canvas (origin top-left, y down); turning them into world points is the
// camera's job.
struct PointerEvent {
    Vec2 position;          // where the pointer is now
    Vec2 pressPosition;     // where this gesture went down
    Vec2 delta;             // movement since the previous event of this gesture
    double pressTime = 0;   // real (unscaled) seconds when this gesture went down
    bool dragging = false;  // the gesture has passed the drag threshold
};

}  // namespace ks
