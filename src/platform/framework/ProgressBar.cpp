/*
 * Reduces a value and its range to a fraction, then draws a full-width back quad and a fill quad
 * over it.
 */
#include "platform/framework/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace ks {

void ProgressBar::SetBar(float current, float minimum, float maximum) {
    const float span = maximum - minimum;
    // An empty or reversed range gives 0 instead of dividing; 30 in 10 to 50 gives 20 / 40 = 0.5.
    const float p = span > 0.0f ? (current - minimum) / span : 0.0f;
    // Checked before the clamp because std::clamp would let NaN through.
    progress_ = std::isfinite(p) ? std::clamp(p, 0.0f, 1.0f) : 0.0f;
}

void ProgressBar::UpdateBar(int index, float current, float minimum, float maximum, bool show) {
    if (index != 0) return;
    SetBar(current, minimum, maximum);
    if (show) hidden = false;
}

void ProgressBar::CollectCommands(const RenderContext& ctx) {
    if (hidden) return;
    const Vec2 c = transform().position();
    const Vec2 h = size * 0.5f;
    auto quad = [&](Vec2 lo, Vec2 hi, Color color) {
        QuadCommand q;
        q.corners = {lo, Vec2{hi.x, lo.y}, hi, Vec2{lo.x, hi.y}};
        q.tint = color;
        PushWorld(ctx, c, std::move(q));
    };
    quad(c - h, c + h, backgroundColor);
    if (progress_ > 0.0f) {
        const Vec2 lo = c - h;
        // The fill grows from the left edge: at width 1 and progress 0.25 it ends 0.25 left of the
        // centre.
        quad(lo, {lo.x + size.x * progress_, c.y + h.y}, foregroundColor);
    }
}

}  // namespace ks
