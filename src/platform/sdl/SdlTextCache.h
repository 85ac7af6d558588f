#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace ks {

// Fonts by size and rendered lines of text as white textures, tinted when drawn (internal to the SDL
// backend). Lines not drawn for a while are dropped so that changing numbers do not pile up.
class SdlTextCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int64_t lastUsed = 0;
    };

    // `regular` and `bold` are font files; an empty or unreadable one disables that face (logged once).
    SdlTextCache(SDL_Renderer* renderer, std::string regular, std::string bold);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // A rendered line at a pixel height, or null when no font is available or the line is empty.
    const Line* GetLine(const std::string& text, int pixelHeight, bool bold);
    // The distance between two lines at a pixel height.
    int LineSkip(int pixelHeight, bool bold);
    // Marks the end of a frame; lines unused for a few frames go once the cache grows large.
    void EndFrame();

private:
    TTF_Font* Font(int pixelHeight, bool bold);

    SDL_Renderer* renderer_;
    std::string paths_[2];
    bool warned_[2] = {false, false};
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, bool>, Line> lines_;
    int64_t frame_ = 0;
};

}  // namespace ks
