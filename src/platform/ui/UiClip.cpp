/*
 * Cuts quads and polygons to an upright rectangle in screen pixels; UiPainter calls it before it
 * queues a shape and drops what comes back empty. A quad is cut in its own u/v frame: its overlap
 * with the clip becomes a u/v range, which yields both the new corners and the matching part of
 * the image. A polygon is cut by one side of the rectangle after another.
 */
#include "platform/ui/UiClip.h"

#include <algorithm>
#include <cmath>

namespace ks {
namespace {

UiRect Bounds(const std::array<Vec2, 4>& c) {
    UiRect r{c[0], c[0]};
    for (const Vec2& p : c) {
        r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
        r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
    }
    return r;
}

// Also true for a quad turned by a quarter, whose left edge lies flat on screen.
bool IsUpright(const std::array<Vec2, 4>& c) {
    const auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    return (same(c[0].x, c[3].x) && same(c[1].x, c[2].x) && same(c[0].y, c[1].y) && same(c[2].y, c[3].y)) ||
           (same(c[0].y, c[3].y) && same(c[1].y, c[2].y) && same(c[0].x, c[1].x) && same(c[2].x, c[3].x));
}

// Position of a point in the quad's own (u along the bottom edge, v along the left edge) frame.
Vec2 ToUv(const std::array<Vec2, 4>& c, Vec2 p) {
    const Vec2 e1 = c[1] - c[0], e2 = c[3] - c[0], d = p - c[0];
    const float det = Vec2::Cross(e1, e2);
    if (std::fabs(det) < 1e-9f) return {};
    return {Vec2::Cross(d, e2) / det, Vec2::Cross(e1, d) / det};
}

Vec2 FromUv(const std::array<Vec2, 4>& c, Vec2 uv) {
    return c[0] + (c[1] - c[0]) * uv.x + (c[3] - c[0]) * uv.y;
}

}  // namespace

bool UiClip::ClipQuad(std::array<Vec2, 4>& corners, std::optional<PixelRect>& source,
                      std::optional<Vec2> imageSize, const UiRect& clip) {
    const UiRect b = Bounds(corners);
    const UiRect cut = b.Intersect(clip);
    if (cut.IsEmpty()) return false;
    if (cut == b) return true;
    // Only the bounding box was tested, so a turned quad stays whole even when just an empty
    // corner of its box meets the clip.
    if (!IsUpright(corners)) return true;
    // The quad may be mirrored or turned, so the results are sorted below. A quad over x 0 to 100
    // and y 0 to 50, cut to x from 25 and y up to 40, gives u 0.25 to 1 and v 0.2 to 1.
    const Vec2 a = ToUv(corners, cut.min), z = ToUv(corners, cut.max);
    const float u0 = std::clamp(std::min(a.x, z.x), 0.0f, 1.0f),
                u1 = std::clamp(std::max(a.x, z.x), 0.0f, 1.0f);
    const float v0 = std::clamp(std::min(a.y, z.y), 0.0f, 1.0f),
                v1 = std::clamp(std::max(a.y, z.y), 0.0f, 1.0f);
    const std::array<Vec2, 4> old = corners;
    corners = {FromUv(old, {u0, v0}), FromUv(old, {u1, v0}), FromUv(old, {u1, v1}), FromUv(old, {u0, v1})};
    if (!source && !imageSize) return true;  // a plain colour: only the corners matter
    const PixelRect s =
        source ? *source : PixelRect{0, 0, static_cast<int>(imageSize->x), static_cast<int>(imageSize->y)};
    // Image rows run top-down while v runs up from the bottom edge.
    const int x0 = s.x + static_cast<int>(std::lround(u0 * s.w)),
              x1 = s.x + static_cast<int>(std::lround(u1 * s.w));
    // With v 0.2 to 1 and 32 rows, y0 is 0 and y1 is 25.6 rounded to 26.
    const int y0 = s.y + static_cast<int>(std::lround((1 - v1) * s.h));
    const int y1 = s.y + static_cast<int>(std::lround((1 - v0) * s.h));
    // A sliver can round to no whole image pixel. The corners have changed by then, so they are of
    // no use after false.
    if (x1 <= x0 || y1 <= y0) return false;
    source = PixelRect{x0, y0, x1 - x0, y1 - y0};
    return true;
}

std::vector<Vec2> UiClip::ClipPolygon(const std::vector<Vec2>& points, const UiRect& clip) {
    std::vector<Vec2> out = points;
    // Each edge of the rectangle in turn: inside test and crossing point.
    for (int edge = 0; edge < 4 && out.size() >= 3; ++edge) {
        auto inside = [&](Vec2 p) {
            switch (edge) {
                case 0:
                    return p.x >= clip.min.x;
                case 1:
                    return p.x <= clip.max.x;
                case 2:
                    return p.y >= clip.min.y;
                default:
                    return p.y <= clip.max.y;
            }
        };
        auto cross = [&](Vec2 p, Vec2 q) {
            const bool vertical = edge < 2;
            const float lim = edge == 0   ? clip.min.x
                              : edge == 1 ? clip.max.x
                              : edge == 2 ? clip.min.y
                                          : clip.max.y;
            // The divisor is not zero, as p and q lie on opposite sides of lim. With lim 10, p (0,
            // 0) and q (20, 10), t is 0.5 and the crossing (10, 5).
            const float t = vertical ? (lim - p.x) / (q.x - p.x) : (lim - p.y) / (q.y - p.y);
            return p + (q - p) * t;
        };
        std::vector<Vec2> in;
        in.swap(out);
        for (size_t i = 0; i < in.size(); ++i) {
            const Vec2 p = in[i], q = in[(i + 1) % in.size()];
            const bool pi = inside(p), qi = inside(q);
            if (pi) out.push_back(p);
            if (pi != qi) out.push_back(cross(p, q));
        }
    }
    return out;
}

}  // namespace ks
