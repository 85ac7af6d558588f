/*
 * Fits a canvas into a window at one common scale and maps window positions back onto it.
 */
#include "platform/input/Letterbox.h"

#include <algorithm>

namespace ks {

Letterbox Letterbox::Fit(Vec2 window, Vec2 canvas) {
    // Negated so that a NaN size gives the empty letterbox too.
    if (!(window.x > 0.0f && window.y > 0.0f && canvas.x > 0.0f && canvas.y > 0.0f)) return {};
    // The tighter side decides: a 1080 x 1920 canvas in a 1920 x 960 window gets scale 0.5, size
    // 540 x 960 and origin (690, 0).
    const float scale = std::min(window.x / canvas.x, window.y / canvas.y);
    const Vec2 size = canvas * scale;
    return {(window - size) * 0.5f, size};
}

Vec2 Letterbox::WindowToCanvas(Vec2 windowPoint, Vec2 canvas) const {
    if (IsEmpty()) return {};
    const Vec2 local = windowPoint - origin;
    return {local.x * canvas.x / size.x, local.y * canvas.y / size.y};
}

bool Letterbox::Contains(Vec2 p) const {
    return !IsEmpty() && p.x >= origin.x && p.y >= origin.y && p.x <= origin.x + size.x &&
           p.y <= origin.y + size.y;
}

}  // namespace ks
