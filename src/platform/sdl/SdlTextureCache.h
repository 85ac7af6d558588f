#pragma once
#include <SDL.h>

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace ks {

// Sprite textures by name, loaded once from the assets folder (internal to the SDL backend). A sprite
// that cannot be loaded is remembered as missing and logged once.
class SdlTextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        SDL_Texture* silhouette = nullptr;  // white where the image is opaque, made on first use
        int width = 0;
        int height = 0;
    };

    explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The sprite's texture, or null when it is missing.
    Entry* Get(const std::string& name);
    // The white silhouette of a loaded sprite (for fills), or null.
    SDL_Texture* Silhouette(const std::string& name);

private:
    SDL_Surface* LoadSurface(const std::string& name);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_set<std::string> missing_;
};

}  // namespace ks
