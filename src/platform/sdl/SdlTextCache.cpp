/*
 * Opens fonts on demand and keeps rendered lines of text as textures, so that a line repeated from
 * frame to frame is rasterised once. GetLine stamps what it returns with the current frame number,
 * and EndFrame advances that number and uses the stamps to choose what to drop. A returned line is
 * owned by the cache and must not be kept past EndFrame.
 */
#include "platform/sdl/SdlTextCache.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace ks {
namespace {
// DejaVu's line box is about 1.17 times its point size.
constexpr float kPointsPerPixel = 1.0f / 1.17f;
// A threshold for starting a clean-up, not a hard cap: lines in recent use stay even above it.
constexpr size_t kMaxLines = 512;
}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::string regular, std::string bold)
    : renderer_(renderer), paths_{std::move(regular), std::move(bold)} {}

// Must run while the SDL renderer and SDL_ttf are both still up.
SdlTextCache::~SdlTextCache() {
    for (auto& [key, line] : lines_) SDL_DestroyTexture(line.texture);
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* SdlTextCache::Font(int pixelHeight, bool bold) {
    // Rounds to the nearest point size: 48 pixels / 1.17 = 41.03 gives 41.
    const int points = std::clamp(static_cast<int>(pixelHeight * kPointsPerPixel + 0.5f), 4, 512);
    const auto key = std::make_pair(points, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const int face = bold ? 1 : 0;
    TTF_Font* font = paths_[face].empty() ? nullptr : TTF_OpenFont(paths_[face].c_str(), points);
    if (!font && !warned_[face]) {
        warned_[face] = true;
        Log::Warning(
            std::string(bold ? "bold" : "regular") + " font " +
            (paths_[face].empty() ? std::string("not found") : paths_[face] + ": " + TTF_GetError()) +
            "; that text is not drawn");
    }
    // A null is stored as well, so a font that failed to open is not tried again at that size.
    fonts_[key] = font;
    return font;
}

int SdlTextCache::LineSkip(int pixelHeight, bool bold) {
    TTF_Font* f = Font(pixelHeight, bold);
    return f ? TTF_FontLineSkip(f) : pixelHeight;
}

const SdlTextCache::Line* SdlTextCache::GetLine(const std::string& text, int pixelHeight, bool bold) {
    if (text.empty() || pixelHeight <= 0) return nullptr;
    auto key = std::make_tuple(text, pixelHeight, bold);
    if (auto it = lines_.find(key); it != lines_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* font = Font(pixelHeight, bold);
    if (!font) return nullptr;
    // Rendered in white so that a colour multiplied in at draw time comes out unchanged.
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, s);
    Line line{tex, s->w, s->h, frame_};
    SDL_FreeSurface(s);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return &lines_.emplace(std::move(key), line).first->second;
}

void SdlTextCache::EndFrame() {
    ++frame_;
    if (lines_.size() <= kMaxLines) return;
    for (auto it = lines_.begin(); it != lines_.end();) {
        // A line last used in frame 10 has an age of 2 at the end of frame 11 and goes at the end
        // of frame 12, when its age is 3.
        if (frame_ - it->second.lastUsed > 2) {
            SDL_DestroyTexture(it->second.texture);
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace ks
