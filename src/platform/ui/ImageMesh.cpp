/*
 * Breaks an image into the quads and polygons handed to the painter. Rectangles have y pointing up
 * while image rows run top-down, so each source rectangle flips the vertical axis. FillRect and
 * FillSource describe the same part in the two spaces and must be given the same amount and
 * direction to match. DrawRadial chooses between a whole quad, a polygon and strips of cells,
 * testing the cells with InSweep. Nothing is kept between calls.
 */
#include "platform/ui/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/UiClip.h"

namespace ks {

void ImageMesh::DrawSliced(UiPainter& p, const UiMatrix& m, const UiRect& r, const std::string& sprite,
                           const SliceBorders& b, float borderScale, Color color) {
    const float w = r.width(), h = r.height();
    float l = b.left * borderScale, rt = b.right * borderScale, bt = b.bottom * borderScale,
          t = b.top * borderScale;
    // One factor for all four borders keeps the corners in proportion: left and right borders of
    // 40 in a width of 60 give 60 / 80 = 0.75, so each becomes 30, and top and bottom shrink by
    // 0.75 too.
    const float shrink =
        std::min({1.0f, (l + rt) > 0 ? w / (l + rt) : 1.0f, (t + bt) > 0 ? h / (t + bt) : 1.0f});
    l *= shrink, rt *= shrink, bt *= shrink, t *= shrink;
    // Edges on whole screen pixels, so neighbouring pieces neither overlap nor leave a seam.
    const float ppu = p.pixelsPerUnit() > 0 ? p.pixelsPerUnit() : 1.0f;
    auto snap = [ppu](float v) { return std::round(v * ppu) / ppu; };
    const float xs[4] = {snap(r.min.x), snap(r.min.x + l), snap(r.max.x - rt), snap(r.max.x)};
    const float ys[4] = {snap(r.min.y), snap(r.min.y + bt), snap(r.max.y - t), snap(r.max.y)};
    const int px[4] = {0, b.left, b.width - b.right, b.width};
    // Row 0 is the bottom row: with an image height of 64 and a bottom border of 10 it reads 10
    // pixel rows starting at 54.
    const int py[4] = {b.height, b.height - b.bottom, b.top, 0};  // image rows run top-down
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const UiRect piece{{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}};
            const PixelRect src{px[col], py[row + 1], px[col + 1] - px[col], py[row] - py[row + 1]};
            // A border of zero gives pieces with no area, which are skipped.
            if (piece.IsEmpty() || src.w <= 0 || src.h <= 0) continue;
            p.DrawQuad(m, piece, sprite, src, color);
        }
}

UiRect ImageMesh::FillRect(const UiRect& r, float amount, bool vertical, bool fromEnd) {
    const float a = std::clamp(amount, 0.0f, 1.0f);
    UiRect out = r;
    if (!vertical) {
        const float w = r.width() * a;
        if (fromEnd)
            out.min.x = r.max.x - w;
        else
            out.max.x = r.min.x + w;
    } else {
        const float h = r.height() * a;
        if (fromEnd)
            out.min.y = r.max.y - h;
        else
            out.max.y = r.min.y + h;
    }
    return out;
}

// Rounds to whole pixels, so a small amount can return a part of zero width or height, which the
// caller has to check for.
PixelRect ImageMesh::FillSource(Vec2 size, float amount, bool vertical, bool fromEnd) {
    const float a = std::clamp(amount, 0.0f, 1.0f);
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    if (!vertical) {
        const int fw = static_cast<int>(std::lround(w * a));
        return fromEnd ? PixelRect{w - fw, 0, fw, h} : PixelRect{0, 0, fw, h};
    }
    // A fill from the bottom shows the image's lower rows, which come last top-down.
    const int fh = static_cast<int>(std::lround(h * a));
    return fromEnd ? PixelRect{0, 0, w, fh} : PixelRect{0, h - fh, w, fh};
}

bool ImageMesh::InSweep(float degrees, float startDegrees, float amount, bool clockwise) {
    // The limits are settled before the angle test, since at amount 0 the start direction itself
    // would still pass 0 <= 0.
    if (amount >= 1.0f) return true;
    if (amount <= 0.0f) return false;
    // Angle travelled from the start in the sweep's direction: starting at 90 and going clockwise,
    // direction 0 lies 90 along, so it is inside from amount 0.25 on.
    const float along = WrapAngle360(clockwise ? startDegrees - degrees : degrees - startDegrees);
    return along <= amount * 360.0f;
}

namespace {

void DrawPie(UiPainter& p, const UiMatrix& m, const UiRect& r, float amount, float start, bool clockwise,
             Color color) {
    const Vec2 c = r.center();
    // The full diagonal is twice the distance from centre to corner, so the straight edges between
    // arc points stay outside the rectangle and the cut leaves its true outline.
    const float radius = std::hypot(r.width(), r.height());
    std::vector<Vec2> pts{c};
    // Steps of at most about 5 degrees: amount 0.5 gives 36 steps over 180 degrees.
    const int steps = std::max(2, static_cast<int>(std::ceil(amount * 72)));
    for (int i = 0; i <= steps; ++i) {
        const float a = start + (clockwise ? -1.0f : 1.0f) * amount * 360.0f * static_cast<float>(i) / steps;
        pts.push_back(c + Vec2::FromAngle(a) * radius);
    }
    // Cut the pie to the rectangle in local space, where the rectangle is upright.
    std::vector<Vec2> cut = UiClip::ClipPolygon(pts, UiRect{r.min, r.max});
    p.DrawPolygon(m, cut, color);
}

}  // namespace

void ImageMesh::DrawRadial(UiPainter& p, const UiMatrix& m, const UiRect& r, const std::string& sprite,
                           std::optional<Vec2> imageSize, float amount, float start, bool clockwise,
                           Color color) {
    if (amount <= 0.0f || r.IsEmpty()) return;
    if (amount >= 1.0f) {
        p.DrawQuad(m, r, sprite, std::nullopt, color);
        return;
    }
    // Strips need the image's pixel size to find their source; without it the sweep is drawn as a
    // flat pie in `color`.
    if (sprite.empty() || !imageSize) {
        DrawPie(p, m, r, amount, start, clockwise, color);
        return;
    }
    // Strips about two screen pixels tall, each split into the runs of cells inside the sweep.
    const float ppu = p.pixelsPerUnit();
    // Never finer than the image's pixels, or strips would take no rows of it.
    const int rows = std::clamp(static_cast<int>(r.height() * ppu / 2.0f), 1,
                                std::clamp(static_cast<int>(imageSize->y), 1, 96));
    // The inner clamp keeps the upper limit between 1 and 96, as std::clamp needs a limit no lower
    // than its minimum.
    const int cols = std::clamp(static_cast<int>(r.width() * ppu / 2.0f), 1,
                                std::clamp(static_cast<int>(imageSize->x), 1, 96));
    const Vec2 c = r.center();
    const float cw = r.width() / cols, ch = r.height() / rows;
    for (int row = 0; row < rows; ++row) {
        const float y = r.min.y + (row + 0.5f) * ch;
        int col = 0;
        while (col < cols) {
            auto inside = [&](int k) {
                // A cell is judged by its centre, so it is drawn whole or not at all.
                return InSweep((Vec2{r.min.x + (k + 0.5f) * cw, y} - c).Angle(), start, amount, clockwise);
            };
            if (!inside(col)) {
                ++col;
                continue;
            }
            // The cell at `col` is already known to be inside, so `end` moves at least one on and
            // the outer loop advances. A row can hold several runs, one on each side of the gap.
            int end = col;
            while (end < cols && inside(end)) ++end;
            const UiRect piece{{r.min.x + col * cw, r.min.y + row * ch},
                               {r.min.x + end * cw, r.min.y + (row + 1) * ch}};
            const float sx = imageSize->x / cols, sy = imageSize->y / rows;
            // Both edges are rounded from shared cell boundaries, so neighbouring pieces meet on
            // the same image pixel.
            const int x0 = static_cast<int>(std::lround(col * sx)),
                      x1 = static_cast<int>(std::lround(end * sx));
            // Row 0 is at the bottom and takes the last image rows: height 100 in 50 rows reads 98
            // to 100.
            const int y1 = static_cast<int>(std::lround(imageSize->y - row * sy));
            const int y0 = static_cast<int>(std::lround(imageSize->y - (row + 1) * sy));
            if (x1 > x0 && y1 > y0) p.DrawQuad(m, piece, sprite, PixelRect{x0, y0, x1 - x0, y1 - y0}, color);
            col = end;
        }
    }
}

}  // namespace ks
