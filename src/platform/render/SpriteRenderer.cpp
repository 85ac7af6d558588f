/*
 * Builds one quad per sprite: the draw size and pivot give a local rectangle, the transform places
 * its corners, and quads outside the view are dropped before the atlas lookup.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace ks {

Vec2 SpriteRenderer::GetDrawSize(SpriteSizes& sizes) const {
    // An explicit size wins over the source rect, which wins over the image's own size; 128 pixels
    // at 64 per unit give 2 units.
    if (size) return *size;
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 64.0f;
    if (sourceRect) return {sourceRect->w / ppu, sourceRect->h / ppu};
    if (sprite.empty()) return {1.0f, 1.0f};
    // A missing image still gets one unit, so that its placeholder shows where it should be.
    const auto px = sizes.Get(sprite);
    return px ? Vec2{px->width / ppu, px->height / ppu} : Vec2{1.0f, 1.0f};
}

void SpriteRenderer::CollectCommands(const RenderContext& ctx) {
    if (color.a <= 0.0f) return;
    const Vec2 s = GetDrawSize(ctx.sizes);
    // A 2 by 1 sprite with a centred pivot spans (-1, -0.5) to (1, 0.5).
    const Vec2 lo{-pivot.x * s.x, -pivot.y * s.y};
    const Vec2 hi{lo.x + s.x, lo.y + s.y};
    const Transform& t = transform();
    QuadCommand q;
    q.corners = {t.TransformPoint(lo), t.TransformPoint({hi.x, lo.y}), t.TransformPoint(hi),
                 t.TransformPoint({lo.x, hi.y})};
    WorldRect box{q.corners[0], q.corners[0]};
    for (const Vec2& c : q.corners) {
        box.min = {std::min(box.min.x, c.x), std::min(box.min.y, c.y)};
        box.max = {std::max(box.max.x, c.x), std::max(box.max.y, c.y)};
    }
    if (!box.Overlaps(ctx.visible)) return;
    q.sprite = sprite;
    q.source = sourceRect;
    q.flipX = flipX;
    q.flipY = flipY;
    q.tint = color;
    q.fill = fillColor.WithAlpha(std::clamp(fillPhase, 0.0f, 1.0f) * fillColor.a);
    // Must follow the sprite and source assignments, because it replaces both for sheet sprites.
    ctx.atlas.Resolve(q);
    PushWorld(ctx, t.position(), std::move(q));
}

}  // namespace ks
