/*
 * Reads the controller's fade level at each draw instead of storing its own, and covers the
 * visible rectangle with one tinted quad. Without a controller the level is 0 and nothing is
 * drawn.
 */
#include "combat/CameraFade.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/framework/CameraController.h"

void CameraFade::Awake() {
    if (!controller) controller = gameObject().GetComponent<ks::CameraController>();
}

float CameraFade::Alpha() const {
    const ks::CameraController* c = controller.Get();
    return c ? std::clamp(c->fadeAlpha(), 0.0f, 1.0f) : 0.0f;
}

void CameraFade::CollectCommands(const ks::RenderContext& ctx) {
    const float alpha = Alpha();
    if (alpha <= 0.0f) return;
    // A margin past the view, so that a shaking camera never shows an edge.
    const ks::Vec2 margin{1.0f, 1.0f};
    const ks::Vec2 lo = ctx.visible.min - margin;
    const ks::Vec2 hi = ctx.visible.max + margin;
    ks::QuadCommand q;
    q.corners = {lo, ks::Vec2{hi.x, lo.y}, hi, ks::Vec2{lo.x, hi.y}};
    // The two opacities multiply: a fade of 0.5 with a colour alpha of 0.8 draws at 0.4.
    q.tint = color.WithAlpha(alpha * color.a);
    PushWorld(ctx, (lo + hi) * 0.5f, std::move(q));
}
