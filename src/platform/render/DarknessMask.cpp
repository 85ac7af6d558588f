/*
 * Rasterises the darkness and its lights into one alpha and one colour per mask pixel. Build
 * resets the buffers, lets ApplyLight gather each light's effect in remain_ and tint_, then blends
 * both into alpha_ and color_. LightAt gives the strength at a point, from the distance and, for
 * cones, the angle off the axis.
 */
#include "platform/render/DarknessMask.h"

#include <algorithm>
#include <cmath>

namespace ks {
namespace {

float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// 1 inside the inner part of a range, fading to 0 over its outer `soft` fraction.
float Falloff(float value, float limit, float soft) {
    if (value >= limit) return 0.0f;
    // With limit 3 and soft 0.3 the edge is 2.1, so a value of 2.55 is halfway and gives 0.5. With
    // soft 0 the edge equals the limit and one of the two returns is taken, so the division below
    // never sees a zero width.
    const float edge = limit * (1.0f - soft);
    if (value <= edge) return 1.0f;
    return SmoothStep((limit - value) / (limit - edge));
}

// The pixel column (or row) holding a coordinate, kept inside [0, size - 1] before the conversion.
int PixelIndex(float coordinate, int size) {
    return static_cast<int>(std::clamp(std::floor(coordinate), 0.0f, static_cast<float>(size - 1)));
}

}  // namespace

float DarknessMask::LightAt(const LightShape& light, Vec2 point) {
    const Vec2 d = point - light.center;
    const float dist = d.Length();
    float v = Falloff(dist, light.radius, light.softness);
    if (v <= 0.0f) return 0.0f;
    // Almost at the centre the direction to the point means nothing, so the cone test is skipped
    // there.
    if (light.cone && dist > 1e-4f && light.angle < 360.0f) {
        const float off = std::fabs(DeltaAngle(light.direction, d.Angle()));
        // An angle of 60 with softness 0.3 is full up to 21 degrees off the axis and dark from 30.
        v *= Falloff(off, light.angle * 0.5f, light.softness);
    }
    return std::clamp(v * light.intensity, 0.0f, 1.0f);
}

void DarknessMask::Build(const DarknessCommand& darkness, DrawSpace space, const ViewTransform& view,
                         int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    const size_t n = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    remain_.assign(n, 1.0f);
    tint_.assign(n, Color::Clear());
    for (const LightShape& l : darkness.lights) ApplyLight(l, view, space == DrawSpace::World);
    alpha_.resize(n);
    color_.resize(n);
    const float a = std::clamp(darkness.color.a, 0.0f, 1.0f);
    const Color dark = darkness.color;
    for (size_t i = 0; i < n; ++i) {
        const float d = a * remain_[i];
        const Color& t = tint_[i];
        const float strength = std::min(t.a, 1.0f);
        // Untinted pixels leave here, which also keeps t.a and total above 0 for the divisions
        // below.
        if (strength <= 0.0f) {
            alpha_[i] = static_cast<uint8_t>(std::lround(d * 255.0f));
            color_[i] = dark.WithAlpha(d);
            continue;
        }
        // The tint lies under what darkness is left, the way a coloured light shows through a haze.
        const Color tint{t.r / t.a, t.g / t.a, t.b / t.a, 1.0f};
        // For d = 0.34 and strength 0.5, under is 0.33 and total 0.67, stored as alpha 171.
        const float under = strength * (1.0f - d);
        const float total = d + under;
        alpha_[i] = static_cast<uint8_t>(std::lround(total * 255.0f));
        color_[i] = {(dark.r * d + tint.r * under) / total, (dark.g * d + tint.g * under) / total,
                     (dark.b * d + tint.b * under) / total, total};
    }
}

Color DarknessMask::ColorAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    return color_[static_cast<size_t>(y) * width_ + x];
}

void DarknessMask::ApplyLight(const LightShape& light, const ViewTransform& view, bool world) {
    // Written as a negated test so that a NaN radius is turned away as well.
    if (width_ == 0 || height_ == 0 || !(light.radius > 0.0f)) return;
    // View pixels per mask pixel: a 1920 wide view on a 480 wide mask gives 4.
    const float sx = view.viewport.x / width_, sy = view.viewport.y / height_;
    const Vec2 c = world ? view.WorldToScreen(light.center) : light.center;
    const float rPix = world ? light.radius * view.PixelsPerUnit() : light.radius;
    // A NaN would pass through the clamp in PixelIndex and reach the integer conversion.
    if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(rPix)) return;
    // Only the box around the disc is visited; LightAt returns 0 in its corners.
    const int x0 = PixelIndex((c.x - rPix) / sx, width_), x1 = PixelIndex((c.x + rPix) / sx, width_);
    const int y0 = PixelIndex((c.y - rPix) / sy, height_), y1 = PixelIndex((c.y + rPix) / sy, height_);
    LightShape l = light;
    const bool tinted = l.tint.a > 0.0f;
    if (!world) l.center = {c.x, -c.y};  // screen y runs down; flip it so angles read as in the world
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Vec2 screen{(x + 0.5f) * sx, (y + 0.5f) * sy};
            const Vec2 p = world ? view.ScreenToWorld(screen) : Vec2{screen.x, -screen.y};
            const size_t i = static_cast<size_t>(y) * width_ + x;
            const float lit = LightAt(l, p);
            // Overlapping lights multiply what is left: two of 0.5 leave 0.25, so it never drops
            // below 0.
            remain_[i] *= 1.0f - lit;
            if (tinted && lit > 0.0f) {
                const float w = lit * l.tint.a;
                tint_[i] = {tint_[i].r + l.tint.r * w, tint_[i].g + l.tint.g * w, tint_[i].b + l.tint.b * w,
                            tint_[i].a + w};
            }
        }
    }
}

uint8_t DarknessMask::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return alpha_[static_cast<size_t>(y) * width_ + x];
}

}  // namespace ks
