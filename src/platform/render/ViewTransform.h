#pragma once
#include "platform/core/Vec2.h"

namespace ks {

// An axis-aligned box in world units.
struct WorldRect {
    Vec2 min;
    Vec2 max;

    // True when the two boxes share any point (edges included).
    constexpr bool Overlaps(const WorldRect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    // True when the point lies inside or on the edge.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    // The box grown by `m` on every side.
    constexpr WorldRect Expanded(float m) const { return {{min.x - m, min.y - m}, {max.x + m, max.y + m}}; }
};

// How world units map to the pixels of a viewport: an orthographic view centred on `center`, showing
// 2 * halfHeight units from bottom to top. Screen pixels have their origin at the top-left corner, y down.
struct ViewTransform {
    Vec2 center;
    float halfHeight = 10.0f;
    Vec2 viewport{1080.0f, 1920.0f};

    // Pixels per world unit (the same on both axes: pixels are square).
    float PixelsPerUnit() const { return viewport.y / (2.0f * SafeHalfHeight()); }
    // Half the view width in world units.
    float HalfWidth() const { return SafeHalfHeight() * viewport.x / viewport.y; }
    // The screen pixel of a world point.
    Vec2 WorldToScreen(Vec2 world) const {
        const float ppu = PixelsPerUnit();
        return {viewport.x * 0.5f + (world.x - center.x) * ppu,
                viewport.y * 0.5f - (world.y - center.y) * ppu};
    }
    // The world point of a screen pixel.
    Vec2 ScreenToWorld(Vec2 screen) const {
        const float upp = 1.0f / PixelsPerUnit();
        return {center.x + (screen.x - viewport.x * 0.5f) * upp,
                center.y - (screen.y - viewport.y * 0.5f) * upp};
    }
    // The world box the view shows.
    WorldRect VisibleRect() const {
        const float hw = HalfWidth(), hh = SafeHalfHeight();
        return {{center.x - hw, center.y - hh}, {center.x + hw, center.y + hh}};
    }

private:
    // A zero or negative size would divide by zero; such a view shows a tiny area instead.
    float SafeHalfHeight() const { return halfHeight > 1e-3f ? halfHeight : 1e-3f; }
};

}  // namespace ks
