#pragma once
#include "platform/ui/TextMeasurer.h"

namespace ks {

// Text widths from a table of the game font's advance widths (DejaVu Sans), used when no real font
// is loaded: headless runs without the SDL backend, and tests. Close to the real font, not exact.
class FallbackTextMeasurer final : public TextMeasurer {
public:
    float MeasureWidth(std::string_view utf8, float fontSize, bool bold) override;
    FontMetrics GetMetrics(float fontSize, bool bold) override;

    // Advance of one code point in font sizes (em).
    static float AdvanceEm(char32_t codePoint, bool bold);
};

}  // namespace ks
