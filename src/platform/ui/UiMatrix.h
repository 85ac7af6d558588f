#pragma once
#include <cmath>

#include "platform/core/Vec2.h"

namespace ks {

// A 2D affine map [a b; c d] + (tx, ty): how an element's local space lands in canvas space.
struct UiMatrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Translate, then rotate (degrees, counter-clockwise), then scale: the usual placement of a child.
    static UiMatrix Place(Vec2 position, float degrees, Vec2 scale) {
        const float cs = std::cos(degrees * kDeg2Rad), sn = std::sin(degrees * kDeg2Rad);
        return {cs * scale.x, -sn * scale.y, sn * scale.x, cs * scale.y, position.x, position.y};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    // Applies the linear part only (directions and deltas).
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
    UiMatrix operator*(const UiMatrix& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d,        c * o.a + d * o.c,
                c * o.b + d * o.d, a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
    }
    // The inverse map; a collapsed map (zero scale) inverts to one that sends everything far away,
    // so nothing hits an element scaled to nothing.
    UiMatrix Inverse() const {
        const float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 1e30f, 1e30f};
        const float id = 1.0f / det;
        return {d * id, -b * id, -c * id, a * id, (b * ty - d * tx) * id, (c * tx - a * ty) * id};
    }
    // True when the map keeps rectangles axis-aligned (no turn, no shear).
    bool IsAxisAligned() const { return std::fabs(b) < 1e-5f && std::fabs(c) < 1e-5f; }
};

}  // namespace ks
