/*
 * Keeps a resizable list of points and turns it into one line command per frame, after converting
 * local points to world space and testing their bounding box against the view.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace ks {

void LineRenderer::SetPosition(int index, Vec2 point) {
    // The casts below would turn -1 into a huge index.
    if (index < 0) return;
    if (index >= positionCount()) points_.resize(static_cast<size_t>(index) + 1);
    points_[static_cast<size_t>(index)] = point;
}

void LineRenderer::SetPositionCount(int count) {
    points_.resize(static_cast<size_t>(std::max(count, 0)));
}

void LineRenderer::CollectCommands(const RenderContext& ctx) {
    if (points_.size() < 2 || width <= 0.0f || color.a <= 0.0f) return;
    LineCommand line;
    line.width = width;
    line.color = color;
    line.closed = loop;
    line.points.reserve(points_.size());
    // Starts inverted, so the first point sets both corners.
    WorldRect box{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vec2 p : points_) {
        const Vec2 w = useWorldSpace ? p : transform().TransformPoint(p);
        box.min = {std::min(box.min.x, w.x), std::min(box.min.y, w.y)};
        box.max = {std::max(box.max.x, w.x), std::max(box.max.y, w.y)};
        line.points.push_back(w);
    }
    // Grown because the stroke reaches beyond the points by part of its width.
    if (!box.Expanded(width).Overlaps(ctx.visible)) return;
    PushWorld(ctx, transform().position(), std::move(line));
}

}  // namespace ks
