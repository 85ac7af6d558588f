/*
 * Renders draw lists into memory pictures and moves pictures to and from image files. Rendering
 * runs SDL's software renderer on a surface and then copies the pixels out; loading a file ends in
 * that same copy. Saving a frame chains rendering and PNG writing, with an empty picture as the
 * sign that the first step failed.
 */
#include "platform/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "platform/core/Log.h"
#include "platform/sdl/SdlRendererImpl.h"

namespace ks {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

RgbaImage FromSurface(SDL_Surface* s) {
    RgbaImage img;
    // RGBA32 means bytes in r, g, b, a order on either endianness, matching Rgba, so rows can be
    // copied as they are. The caller still owns `s`.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return img;
    img.width = rgba->w;
    img.height = rgba->h;
    img.pixels.resize(static_cast<size_t>(img.width) * static_cast<size_t>(img.height));
    SDL_LockSurface(rgba.get());
    // Row by row, because a surface's pitch may be larger than width * 4 while the picture has no
    // padding.
    for (int y = 0; y < img.height; ++y)
        std::memcpy(&img.pixels[static_cast<size_t>(y) * img.width],
                    static_cast<const Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                    static_cast<size_t>(img.width) * 4);
    SDL_UnlockSurface(rgba.get());
    return img;
}

}  // namespace

RgbaImage Screenshot::RenderHeadless(const DrawList& list, int width, int height, const FontSettings& fonts) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        Log::Error("screenshot size " + std::to_string(width) + "x" + std::to_string(height) +
                   " is not usable");
        return {};
    }
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr;
    if (!r) {
        Log::Error(std::string("headless renderer: ") + SDL_GetError());
        return {};
    }
    {
        // The block ends this object while `r` still exists; `r` goes next, and the surface last,
        // after its pixels are copied.
        SdlRenderer renderer(std::make_unique<SdlRenderer::Impl>(r, SdlRenderer::FindFonts(fonts)));
        renderer.Render(list);
        // SDL may queue drawing; the flush makes it reach the surface.
        SDL_RenderFlush(r);
    }
    SDL_DestroyRenderer(r);
    return FromSurface(surface.get());
}

bool Screenshot::SaveHeadless(const DrawList& list, int width, int height, const std::string& path,
                              const FontSettings& fonts) {
    const RgbaImage img = RenderHeadless(list, width, height, fonts);
    return !img.empty() && SavePng(img, path);
}

bool Screenshot::SavePng(const RgbaImage& image, const std::string& path) {
    if (image.empty()) return false;
    // The surface borrows the picture's pixels instead of copying them, so `image` must outlive
    // it.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(image.pixels.data()), image.width,
                                                    image.height, 32, image.width * 4,
                                                    SDL_PIXELFORMAT_RGBA32));
    if (!s || IMG_SavePNG(s.get(), path.c_str()) != 0) {
        Log::Error("could not write screenshot " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

RgbaImage Screenshot::LoadPng(const std::string& path) {
    SurfacePtr s(IMG_Load(path.c_str()));
    if (!s) {
        Log::Error("could not read image " + path + ": " + IMG_GetError());
        return {};
    }
    return FromSurface(s.get());
}

}  // namespace ks
