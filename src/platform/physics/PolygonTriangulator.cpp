/*
 * Turns an outline into convex counter-clockwise pieces. Split drives the other steps and their
 * order matters: points are checked for being finite, cleaned, measured for area, turned
 * counter-clockwise and tested for crossings before the convex test or the ear clipping runs.
 * Those last two read a positive cross product as a left turn, so a clockwise outline would fail
 * them. Nothing is kept between calls.
 */
#include "platform/physics/PolygonTriangulator.h"

#include <algorithm>
#include <cmath>

namespace ks {
namespace {
// Points closer than this are one point: the physics engine welds them too and would then see a
// degenerate piece.
constexpr float kWeld = 0.0025f;
constexpr float kMinArea = 1e-6f;

// Twice the signed area of the triangle: positive when c lies left of the line from a to b, zero
// when all three are in line. (0,0), (1,0), (0,1) gives 1.
float Cross3(Vec2 a, Vec2 b, Vec2 c) {
    return Vec2::Cross(b - a, c - a);
}

float SignedArea(const std::vector<Vec2>& p) {
    float a = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) a += Vec2::Cross(p[i], p[(i + 1) % p.size()]);
    return a * 0.5f;
}

// Strict: a zero product means an end lies on the other segment's line, and that does not count as
// crossing.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float d1 = Cross3(c, d, a), d2 = Cross3(c, d, b), d3 = Cross3(a, b, c), d4 = Cross3(a, b, d);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross3(a, b, p) >= 0 && Cross3(b, c, p) >= 0 && Cross3(c, a, p) >= 0;
}
}  // namespace

std::vector<Vec2> PolygonTriangulator::Clean(const std::vector<Vec2>& outline) {
    std::vector<Vec2> p;
    for (Vec2 v : outline)
        if (p.empty() || (v - p.back()).SqrLength() > kWeld * kWeld) p.push_back(v);
    while (p.size() > 1 && (p.front() - p.back()).SqrLength() <= kWeld * kWeld) p.pop_back();
    // Drop points lying on the line through their neighbours; repeat until none is left.
    bool removed = true;
    while (removed && p.size() >= 3) {
        removed = false;
        for (size_t i = 0; i < p.size(); ++i) {
            Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            // Cross3 over both edge lengths is the sine of the turn at b, so the limit works alike
            // for tiny and huge outlines; the floor avoids a division by zero.
            const float scale = std::max((b - a).Length() * (c - b).Length(), 1e-12f);
            if (std::fabs(Cross3(a, b, c)) / scale < 1e-5f) {
                p.erase(p.begin() + static_cast<long>(i));
                removed = true;
                // The erase shifted the indices and changed who neighbours whom, so the scan
                // starts over.
                break;
            }
        }
    }
    return p;
}

bool PolygonTriangulator::IsSimple(const std::vector<Vec2>& p) {
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return false;
        }
    return true;
}

bool PolygonTriangulator::IsConvex(const std::vector<Vec2>& p) {
    for (size_t i = 0; i < p.size(); ++i)
        if (Cross3(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) <= 0) return false;
    return true;
}

// An ear is a left-turning corner whose triangle holds no other vertex. Each round cuts one, so n
// points give at most n - 2 triangles: 5 points give 3. Fails when a round finds no ear, or when
// no triangle was big enough to keep.
bool PolygonTriangulator::ClipEars(std::vector<Vec2> poly, std::vector<std::vector<Vec2>>& pieces) {
    while (poly.size() > 3) {
        const size_t n = poly.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            Vec2 a = poly[(i + n - 1) % n], b = poly[i], c = poly[(i + 1) % n];
            if (Cross3(a, b, c) <= 0) continue;  // reflex corner
            bool empty = true;
            for (size_t k = 0; k < n && empty; ++k)
                if (k != i && k != (i + 1) % n && k != (i + n - 1) % n && InTriangle(poly[k], a, b, c))
                    empty = false;
            if (!empty) continue;
            // A sliver is left out of the pieces, but its corner is still removed so that the loop
            // moves on.
            if (Cross3(a, b, c) * 0.5f > kMinArea) pieces.push_back({a, b, c});
            poly.erase(poly.begin() + static_cast<long>(i));
            clipped = true;
        }
        if (!clipped) return false;
    }
    if (Cross3(poly[0], poly[1], poly[2]) * 0.5f > kMinArea) pieces.push_back(poly);
    return !pieces.empty();
}

bool PolygonTriangulator::Split(const std::vector<Vec2>& outline, std::vector<std::vector<Vec2>>& pieces,
                                std::string& error) {
    pieces.clear();
    for (Vec2 v : outline)
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
            error = "a point is not a finite number";
            return false;
        }
    std::vector<Vec2> p = Clean(outline);
    if (p.size() < 3 || std::fabs(SignedArea(p)) < kMinArea) {
        error = "fewer than 3 distinct points off one line";
        return false;
    }
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    if (!IsSimple(p)) {
        error = "edges cross each other";
        return false;
    }
    // Relies on the crossing test above: a five-pointed star drawn in one stroke also turns the
    // same way at every corner and would pass as convex.
    if (IsConvex(p) && p.size() <= static_cast<size_t>(kMaxPieceVertices)) {
        pieces.push_back(std::move(p));
        return true;
    }
    if (!ClipEars(std::move(p), pieces)) {
        pieces.clear();
        error = "the outline could not be cut into triangles";
        return false;
    }
    return true;
}

}  // namespace ks
