#pragma once
#include <string>

#include "platform/render/DrawList.h"
#include "platform/sdl/RgbaImage.h"
#include "platform/sdl/SdlRenderer.h"

namespace ks {

// Frames drawn without a window: a software renderer on a memory surface, so no display, video
// driver or GPU is needed (headless runs, CI, tests).
class Screenshot {
public:
    // Draws `list` into a `width` x `height` picture (the list's logical size letterboxed into it).
    // Empty (with a log line) when the size is not positive or SDL fails.
    static RgbaImage RenderHeadless(const DrawList& list, int width, int height,
                                    const FontSettings& fonts = {});
    // Draws `list` headless and writes it as a PNG file; false (with a log line) on failure.
    static bool SaveHeadless(const DrawList& list, int width, int height, const std::string& path,
                             const FontSettings& fonts = {});
    // Writes a picture as a PNG file; false (with a log line) on failure.
    static bool SavePng(const RgbaImage& image, const std::string& path);
    // Reads a PNG (or any image SDL_image knows); empty (with a log line) on failure.
    static RgbaImage LoadPng(const std::string& path);
};

}  // namespace ks
