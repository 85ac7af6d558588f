#include "platform/render/Tessellator.h"

#include <cmath>

namespace ks {
namespace {

float SignedArea(const std::vector<Vec2>& p) {
    float a = 0.0f;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += Vec2::Cross(p[j], p[i]);
    return a * 0.5f;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const float d1 = Vec2::Cross(b - a, p - a), d2 = Vec2::Cross(c - b, p - b),
                d3 = Vec2::Cross(a - c, p - c);
    return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

// True when corner b of (a, b, c) is convex in a counter-clockwise polygon and no other remaining
// corner lies inside the triangle.
bool IsEar(const std::vector<Vec2>& p, const std::vector<int>& ring, size_t i) {
    const size_t n = ring.size();
    const Vec2 a = p[ring[(i + n - 1) % n]], b = p[ring[i]], c = p[ring[(i + 1) % n]];
    if (Vec2::Cross(b - a, c - b) <= 0.0f) return false;
    for (size_t k = 0; k < n; ++k) {
        if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
        const Vec2 q = p[ring[k]];
        if (q == a || q == b || q == c) continue;
        if (InTriangle(q, a, b, c)) return false;
    }
    return true;
}

}  // namespace

std::vector<int> Tessellator::Triangulate(const std::vector<Vec2>& polygon) {
    std::vector<int> out;
    if (polygon.size() < 3) return out;
    const float area = SignedArea(polygon);
    if (!(std::fabs(area) > 1e-9f)) return out;
    std::vector<int> ring(polygon.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(area > 0 ? i : ring.size() - 1 - i);
    // Ear clipping: each pass removes one convex corner; a pass that finds none means the polygon
    // crosses itself, and the rest is filled as a fan rather than dropped.
    size_t i = 0, sinceEar = 0;
    while (ring.size() > 3 && sinceEar < ring.size()) {
        if (IsEar(polygon, ring, i)) {
            const size_t n = ring.size();
            out.insert(out.end(), {ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]});
            ring.erase(ring.begin() + static_cast<long>(i));
            sinceEar = 0;
            if (i >= ring.size()) i = 0;
        } else {
            i = (i + 1) % ring.size();
            ++sinceEar;
        }
    }
    for (size_t k = 1; k + 1 < ring.size(); ++k) out.insert(out.end(), {ring[0], ring[k], ring[k + 1]});
    return out;
}

void Tessellator::AppendLineStrip(const std::vector<Vec2>& points, float width, bool closed,
                                  std::vector<Vec2>& vertices, std::vector<int>& indices) {
    if (points.size() < 2 || !(width > 0.0f)) return;
    const size_t segments = closed ? points.size() : points.size() - 1;
    const float half = width * 0.5f;
    for (size_t s = 0; s < segments; ++s) {
        const Vec2 a = points[s], b = points[(s + 1) % points.size()];
        const Vec2 dir = (b - a).Normalized();
        if (dir == Vec2{}) continue;
        // Extending each end by half the width closes the notch at the joints.
        const Vec2 along = dir * half, side{-dir.y * half, dir.x * half};
        const int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(),
                        {a - along + side, a - along - side, b + along - side, b + along + side});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

}  // namespace ks
