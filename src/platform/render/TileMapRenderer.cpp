/*
 * Draws a tile map as one quad per non-empty cell in view: the visible box is turned into a cell
 * range, clipped to the map's bounds, and each cell's sprite is resolved through the atlas before
 * being pushed.
 */
#include "platform/render/TileMapRenderer.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/tilemap/TileMap.h"

namespace ks {

void TileMapRenderer::CollectCommands(const RenderContext& ctx) {
    if (!map_ || map_->GetUsedCellCount() == 0 || color.a <= 0.0f) return;
    const Vec2 offset = transform().position();
    const Grid& grid = map_->GetGrid();
    const float cell = grid.GetCellSize();
    const Cell lo = grid.WorldToCell(ctx.visible.min - offset);
    const Cell hi = grid.WorldToCell(ctx.visible.max - offset);
    const CellBounds& b = map_->GetCellBounds();
    // The bounds' max is exclusive, but the cell under the view's far corner must be drawn. With
    // hi.x = 7 and b.max.x = 5, x1 is min(7, 4) + 1 = 5, so column 4 is last. A view beside the
    // map gives x1 <= x0 and draws nothing.
    const int x0 = std::max(lo.x, b.min.x), x1 = std::min(hi.x, b.max.x - 1) + 1;
    const int y0 = std::max(lo.y, b.min.y), y1 = std::min(hi.y, b.max.y - 1) + 1;
    // Every tile shares the map's sort point, so a map stays one group under the sort axis.
    const Vec2 sortPoint = offset;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::string& sprite = map_->GetSprite({x, y});
            if (sprite.empty()) continue;
            const Vec2 p = grid.CellToWorld({x, y}) + offset;
            QuadCommand q;
            q.sprite = sprite;
            q.corners = {p, {p.x + cell, p.y}, {p.x + cell, p.y + cell}, {p.x, p.y + cell}};
            q.tint = color;
            ctx.atlas.Resolve(q);
            PushWorld(ctx, sortPoint, std::move(q));
        }
    }
}

}  // namespace ks
