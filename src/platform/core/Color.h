/*
 * Small colour arithmetic, usable at compile time, in which each operation returns a new value and
 * no result is clamped to the channel range.
 */
#pragma once
#include <cstdint>

namespace ks {

// An RGBA colour with float channels in [0, 1].
struct Color {
    // Opaque white is the neutral tint: multiplying by it leaves the other colour unchanged.
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        // The float divisor keeps the fraction: 51 becomes 0.2, where integer division would give
        // 0.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    // A t outside [0, 1] extrapolates: a channel going from 0 to 1 reaches 1.2 at t = 1.2.
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
};

}  // namespace ks
