#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/DrawCommand.h"
#include "platform/render/ViewTransform.h"

namespace ks {

// The darkness layer as an alpha image: for each pixel, how much of the darkness colour covers the
// scene there. Computed on the CPU at a reduced resolution and stretched over the screen by a backend,
// so every backend (the software one included) shows the same soft lights. Where lights overlap they
// add up the way light does: what one leaves dark, the next may clear. A light with a tint also
// colours what it lights, more the stronger it shines there; tints of overlapping lights mix.
class DarknessMask {
public:
    // Fills a `width` x `height` mask covering the whole view. World-space lights go through `view`;
    // screen-space lights are in the view's pixels.
    void Build(const DarknessCommand& darkness, DrawSpace space, const ViewTransform& view, int width,
               int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Alpha of pixel (x, y), 0 (clear) to 255 (full darkness colour); 0 outside the mask.
    uint8_t At(int x, int y) const;
    // Row-major alpha values.
    const std::vector<uint8_t>& alpha() const { return alpha_; }
    // Colour of pixel (x, y) with its alpha (that of At): the darkness colour, mixed with the tints
    // of the lights there. Clear outside the mask.
    Color ColorAt(int x, int y) const;

    // How much one light clears at a world point, 0..1.
    static float LightAt(const LightShape& light, Vec2 point);

private:
    void ApplyLight(const LightShape& light, const ViewTransform& view, bool world);

    int width_ = 0;
    int height_ = 0;
    std::vector<float> remain_;  // darkness left per pixel, 1 = untouched
    std::vector<Color> tint_;    // per pixel: tint colours weighted by light, weights summed in .a
    std::vector<uint8_t> alpha_;
    std::vector<Color> color_;
};

}  // namespace ks
