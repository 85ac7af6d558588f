#include "platform/sdl/SdlUiText.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/sdl/SdlLibraries.h"
#include "platform/ui/FallbackTextMeasurer.h"

namespace ks {
namespace {
// The renderer's text cache opens a font of this many points per pixel of line height.
constexpr float kPointsPerPixel = 1.0f / 1.17f;
}  // namespace

struct SdlUiText::State {
    SdlLibraries libraries;
    std::string paths[2];
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    FallbackTextMeasurer fallback;

    // The font the renderer would pick for text of this em size.
    TTF_Font* Font(float fontSize, bool bold) {
        if (!libraries.ttfReady()) return nullptr;
        const int height = static_cast<int>(std::lround(fontSize * kLineBoxPerEm));
        const int points = std::clamp(static_cast<int>(height * kPointsPerPixel + 0.5f), 4, 512);
        const auto key = std::make_pair(points, bold);
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        const std::string& path = paths[bold ? 1 : 0];
        TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), points);
        fonts[key] = f;
        return f;
    }
};

SdlUiText::SdlUiText(const FontSettings& fonts) : state_(std::make_unique<State>()) {
    state_->paths[0] = fonts.regular;
    state_->paths[1] = fonts.bold.empty() ? fonts.regular : fonts.bold;
}

SdlUiText::~SdlUiText() {
    for (auto& [key, font] : state_->fonts)
        if (font) TTF_CloseFont(font);
}

float SdlUiText::MeasureWidth(std::string_view utf8, float fontSize, bool bold) {
    TTF_Font* f = state_->Font(fontSize, bold);
    if (!f || utf8.empty()) return state_->fallback.MeasureWidth(utf8, fontSize, bold);
    int w = 0, h = 0;
    const std::string text(utf8);
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0)
        return state_->fallback.MeasureWidth(utf8, fontSize, bold);
    return static_cast<float>(w);
}

FontMetrics SdlUiText::GetMetrics(float fontSize, bool bold) {
    TTF_Font* f = state_->Font(fontSize, bold);
    if (!f) return state_->fallback.GetMetrics(fontSize, bold);
    const float skip = static_cast<float>(TTF_FontLineSkip(f));
    const float height = static_cast<float>(TTF_FontHeight(f));
    // The renderer centres each line's image in a line-skip tall box; the baseline sits an ascent
    // below the image's top.
    return {skip, (skip - height) * 0.5f + static_cast<float>(TTF_FontAscent(f))};
}

}  // namespace ks
