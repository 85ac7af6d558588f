#pragma once
#include <cstdint>
#include <vector>

namespace ks {

// One pixel: 8-bit red, green, blue and alpha.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba&) const = default;
};

// A picture in memory, rows from the top.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    bool empty() const { return pixels.empty(); }
    // The pixel at (x, y); transparent black outside the picture.
    Rgba At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return {};
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

}  // namespace ks
