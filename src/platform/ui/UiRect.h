#pragma once
#include <algorithm>

#include "platform/core/Vec2.h"

namespace ks {

// An axis-aligned rectangle of the interface, in canvas units (y up).
struct UiRect {
    Vec2 min;
    Vec2 max;

    constexpr float width() const { return max.x - min.x; }
    constexpr float height() const { return max.y - min.y; }
    constexpr Vec2 size() const { return {width(), height()}; }
    constexpr Vec2 center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    // True when the point lies inside or on the edge.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    // The common part of two rectangles; empty (zero or negative size) when they do not meet.
    constexpr UiRect Intersect(const UiRect& o) const {
        return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
                {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    }
    constexpr bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    constexpr bool operator==(const UiRect&) const = default;
};

}  // namespace ks
