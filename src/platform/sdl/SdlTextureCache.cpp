/*
 * Loads sprite images into SDL textures and keeps them until the cache is destroyed. Get answers
 * from the loaded entries, then from the set of known failures, and only then reads the disk.
 * Silhouette builds on Get and adds a white copy to the same entry. Textures belong to the cache,
 * which must be destroyed before its SDL renderer.
 */
#include "platform/sdl/SdlTextureCache.h"

#include <SDL_image.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/render/AssetPaths.h"

namespace ks {

SdlTextureCache::~SdlTextureCache() {
    for (auto& [name, e] : entries_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        if (e.silhouette) SDL_DestroyTexture(e.silhouette);
    }
}

// The caller owns the returned surface and must free it; null means there are no pixels to use.
SDL_Surface* SdlTextureCache::LoadSurface(const std::string& name) {
    // Sheets of the sprite atlas arrive as file paths; everything else is a name under the assets folder.
    std::error_code ec;
    const bool isFile =
        name.size() > 4 && name.ends_with(".png") && std::filesystem::is_regular_file(name, ec);
    const auto path = isFile ? std::filesystem::path(name) : AssetPaths::FindSprite(name);
    if (path.empty()) {
        Log::Warning("sprite \"" + name + "\" not found under " + AssetPaths::Root().string() +
                     "; drawn magenta");
        return nullptr;
    }
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) {
        Log::Warning("sprite \"" + name + "\" could not be read (" + IMG_GetError() + "); drawn magenta");
        return nullptr;
    }
    // RGBA32 fixes the byte order in memory as R, G, B, A whatever the file held, which Silhouette
    // relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

// The returned pointer survives later loads, since an unordered_map does not move its elements
// when it grows.
SdlTextureCache::Entry* SdlTextureCache::Get(const std::string& name) {
    if (auto it = entries_.find(name); it != entries_.end()) return &it->second;
    if (missing_.count(name)) return nullptr;
    SDL_Surface* surface = LoadSurface(name);
    SDL_Texture* tex = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (!tex) {
        if (surface) Log::Warning("sprite \"" + name + "\": " + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        // From now on this name returns null without touching the disk or logging again.
        missing_.insert(name);
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    Entry e{tex, nullptr, surface->w, surface->h};
    SDL_FreeSurface(surface);
    return &entries_.emplace(name, e).first->second;
}

SDL_Texture* SdlTextureCache::Silhouette(const std::string& name) {
    Entry* e = Get(name);
    if (!e) return nullptr;
    if (e->silhouette) return e->silhouette;
    // The image is decoded a second time because Get frees its surface once the texture exists.
    SDL_Surface* s = LoadSurface(name);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, as SDL may pad them beyond w * 4 bytes.
        auto* row = static_cast<Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
        // Alpha, at x * 4 + 3, is left alone, so (200, 30, 10, 128) becomes (255, 255, 255, 128)
        // and soft edges survive.
        for (int x = 0; x < s->w; ++x) row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
    }
    SDL_UnlockSurface(s);
    e->silhouette = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (e->silhouette) SDL_SetTextureBlendMode(e->silhouette, SDL_BLENDMODE_BLEND);
    return e->silhouette;
}

}  // namespace ks
