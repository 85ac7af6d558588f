/*
 * Measures a skeleton's current pose, fits it into a screen rectangle and adds it to a draw list.
 * The box from MeasureBounds goes into FitInRect, whose placement goes into Emit. Measuring and
 * drawing both collect items under a default SkeletonRoot, so they agree on the space. Neither
 * advances the animation.
 */
#include "platform/anim/SkeletonScreenDraw.h"

#include <algorithm>
#include <vector>

#include "platform/anim/SkeletonRenderer.h"

namespace ks {

namespace {

// The items of the current pose in skeleton space (the root's world placement left out).
std::vector<SkeletonDrawItem> LocalItems(const SkeletonAnimation& animation) {
    std::vector<SkeletonDrawItem> items;
    CollectDrawItems(animation.GetSkeleton(), SkeletonRoot{}, items);
    return items;
}

}  // namespace

WorldRect SkeletonScreenDraw::MeasureBounds(const SkeletonAnimation& animation) {
    bool any = false;
    WorldRect box;
    for (const SkeletonDrawItem& item : LocalItems(animation))
        for (Vec2 p : item.points) {
            // The first point sets both corners, so the origin isn't drawn into the box: a
            // skeleton spanning x from 3 to 5 measures 2 wide, not 5.
            if (!any) box = {p, p};
            any = true;
            box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
            box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
        }
    return box;
}

SkeletonScreenPlacement SkeletonScreenDraw::FitInRect(const WorldRect& bounds, Vec2 topLeft, Vec2 size,
                                                      float margin) {
    // Staying below one half keeps the inner area from vanishing: at 0.49 on each side, 2% of the
    // size is left.
    margin = std::clamp(margin, 0.0f, 0.49f);
    const Vec2 inner{size.x * (1.0f - 2.0f * margin), size.y * (1.0f - 2.0f * margin)};
    // The smaller scale fits both sides: a 2 x 4 box in 180 x 180 inner pixels gets min(90, 45) =
    // 45 pixels per unit.
    const float w = bounds.max.x - bounds.min.x, h = bounds.max.y - bounds.min.y;
    SkeletonScreenPlacement placement;
    // A skeleton that shows nothing (or a line) gets a size from the side it has, else the default.
    if (w > 1e-6f && h > 1e-6f)
        placement.pixelsPerUnit = std::min(inner.x / w, inner.y / h);
    else if (w > 1e-6f || h > 1e-6f)
        placement.pixelsPerUnit = w > 1e-6f ? inner.x / w : inner.y / h;
    const Vec2 centre{(bounds.min.x + bounds.max.x) * 0.5f, (bounds.min.y + bounds.max.y) * 0.5f};
    const Vec2 rectCentre{topLeft.x + size.x * 0.5f, topLeft.y + size.y * 0.5f};
    // The sign is plus because ToScreen subtracts y. With a rectangle centre at 100, a box centre
    // at 2 and 45 pixels per unit, the origin is 190 and the box centre lands on 190 - 90 = 100.
    placement.origin = {rectCentre.x - centre.x * placement.pixelsPerUnit,
                        rectCentre.y + centre.y * placement.pixelsPerUnit};
    return placement;
}

void SkeletonScreenDraw::Emit(const SkeletonAnimation& animation, const SkeletonScreenPlacement& placement,
                              DrawList& list, int layer, int order, const SpriteAtlas* atlas) {
    for (SkeletonDrawItem& item : LocalItems(animation)) {
        if (item.points.size() < 3) continue;
        for (Vec2& p : item.points) p = placement.ToScreen(p);
        // The commands share the same keys, so their back-to-front order rests on the order in
        // which they are added.
        list.Add(
            DrawCommand{DrawSpace::Screen, layer, order, 0.0f, SkeletonRenderer::MakeCommand(item, atlas)});
    }
}

}  // namespace ks
