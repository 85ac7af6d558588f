#pragma once
#include "platform/core/Vec2.h"

namespace ks {

// Where the logical canvas sits inside a window, in window coordinates (the ones mouse events use):
// the canvas scaled as large as fits, keeping its aspect, centred, with bars on the two other sides.
struct Letterbox {
    Vec2 origin;  // window position of the canvas's top-left corner
    Vec2 size;    // window size of the whole canvas

    // The letterbox of `canvas` fitted into a window of `window` size; empty for an empty window.
    static Letterbox Fit(Vec2 window, Vec2 canvas);
    // The canvas position under a window position (points on the bars map outside the canvas).
    Vec2 WindowToCanvas(Vec2 windowPoint, Vec2 canvas) const;
    // True when the window position lies on the canvas (edges included).
    bool Contains(Vec2 windowPoint) const;
    // True when the letterbox covers some area.
    bool IsEmpty() const { return !(size.x > 0.0f && size.y > 0.0f); }
};

}  // namespace ks
