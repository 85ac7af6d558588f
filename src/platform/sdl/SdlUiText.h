#pragma once
#include <memory>

#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/TextMeasurer.h"

namespace ks {

// Measures interface text with the same fonts, at the same sizes, as the SDL renderer draws it, so
// that wrapped and mixed-style lines land where the glyphs are. Install it with
// UISystem::SetTextMeasurer when the backend starts. Without a font it falls back to the built-in
// width table.
class SdlUiText final : public TextMeasurer {
public:
    explicit SdlUiText(const FontSettings& fonts = SdlRenderer::FindFonts());
    ~SdlUiText() override;
    SdlUiText(const SdlUiText&) = delete;
    SdlUiText& operator=(const SdlUiText&) = delete;

    float MeasureWidth(std::string_view utf8, float fontSize, bool bold) override;
    FontMetrics GetMetrics(float fontSize, bool bold) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace ks
