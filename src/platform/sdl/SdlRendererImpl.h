#pragma once
#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/render/DarknessMask.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SdlTextureCache.h"

namespace ks {

// The SDL state behind an SdlRenderer (internal to the SDL backend). It does not own the SDL renderer.
struct SdlRenderer::Impl {
    Impl(SDL_Renderer* r, const FontSettings& fonts);
    ~Impl();

    void DrawQuad(const QuadCommand& q, DrawSpace space);
    // One pass of a loaded image over the screen corners `c`, tinted with `color`.
    void DrawImage(const SdlTextureCache::Entry& e, SDL_Texture* tex, const QuadCommand& q,
                   const SDL_FPoint (&c)[4], Color color);
    void DrawPolygon(const PolygonCommand& p, DrawSpace space);
    void DrawLine(const LineCommand& l, DrawSpace space);
    void DrawText(const TextCommand& t, DrawSpace space);
    void DrawDarkness(const DarknessCommand& d, DrawSpace space);

    // Screen point of a command point in its space.
    SDL_FPoint ToScreen(Vec2 p, DrawSpace space) const;
    float ToPixels(float length, DrawSpace space) const;
    void Triangles(const std::vector<Vec2>& points, const std::vector<int>& indices, Color color);

    SdlLibraries libraries;
    SDL_Renderer* renderer;
    SdlTextureCache textures;
    SdlTextCache text;
    ViewTransform view;
    DarknessMask mask;
    SDL_Texture* darkness = nullptr;
    int darknessW = 0;
    int darknessH = 0;
    std::vector<SDL_Vertex> vertices;
};

}  // namespace ks
