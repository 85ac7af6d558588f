#pragma once
#include <string_view>

namespace ks {

// The line box of the game's font is this many times its size; the renderer opens fonts so that a
// text command of line height h uses a font of size h / kLineBoxPerEm.
inline constexpr float kLineBoxPerEm = 1.17f;

// Vertical measures of a font at one size, in the same units as the size.
struct FontMetrics {
    float lineHeight = 0;  // distance between two baselines
    float ascent = 0;      // from the top of the line box down to the baseline
};

// Measures text the way the renderer will draw it. The SDL backend supplies one that asks the real
// font; without it a built-in table of the font's advance widths keeps layout and tests working.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width of one line of UTF-8 text (no line breaks) at a font size in pixels.
    virtual float MeasureWidth(std::string_view utf8, float fontSize, bool bold) = 0;
    // Line height and ascent at a font size in pixels.
    virtual FontMetrics GetMetrics(float fontSize, bool bold) = 0;
};

}  // namespace ks
