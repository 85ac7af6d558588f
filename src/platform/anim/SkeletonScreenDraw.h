#pragma once
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/ViewTransform.h"

namespace ks {

// Where a skeleton drawn on the interface lands: skeleton units to logical screen pixels (y down).
struct SkeletonScreenPlacement {
    Vec2 origin;  // screen pixel where the skeleton's root stands
    float pixelsPerUnit = 100.0f;

    // The screen pixel of a skeleton-space point.
    Vec2 ToScreen(Vec2 p) const { return {origin.x + p.x * pixelsPerUnit, origin.y - p.y * pixelsPerUnit}; }
};

// Draws a skeleton on the interface (character previews, the chest being opened) instead of in the
// world: its current pose in its own space, placed on the screen, ignoring where its root stands.
class SkeletonScreenDraw {
public:
    // The skeleton-space box around what the skeleton shows in its current pose; a zero box at the
    // origin when it shows nothing.
    static WorldRect MeasureBounds(const SkeletonAnimation& animation);
    // The placement that shows `bounds` (skeleton space) as large as fits inside a screen rectangle
    // (top-left corner and size in pixels) less `margin` (a fraction of the rectangle) on each side,
    // centred, proportions kept.
    static SkeletonScreenPlacement FitInRect(const WorldRect& bounds, Vec2 topLeft, Vec2 size,
                                             float margin = 0.05f);
    // Appends the skeleton's items as screen-space commands keyed by `layer` and `order`, back to
    // front. Sprite regions cut from sheets are resolved through `atlas` when one is given.
    static void Emit(const SkeletonAnimation& animation, const SkeletonScreenPlacement& placement,
                     DrawList& list, int layer, int order, const SpriteAtlas* atlas = nullptr);
};

}  // namespace ks
