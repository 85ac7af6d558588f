#pragma once
#include <memory>
#include <string>

#include "platform/render/DrawList.h"

namespace ks {

// Where the backend looks for fonts: the given files when set, else the first of a few usual DejaVu
// locations that exists.
struct FontSettings {
    std::string regular;
    std::string bold;
};

// Draws a DrawList with SDL: sprites by name from the assets folder (a missing one shows as a magenta
// rectangle and is logged once), polygons and lines as triangles, text with DejaVu, and the darkness
// layer with its lights. Made by SdlWindow (on screen) or Screenshot (headless, in software).
class SdlRenderer {
public:
    struct Impl;
    explicit SdlRenderer(std::unique_ptr<Impl> impl);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears the frame (black outside the game area, the list's clear colour inside) and draws every
    // command in order. The list's view gives the logical size that is letterboxed into the output.
    void Render(const DrawList& list);

    // The font files found at run time (empty when none was found).
    static FontSettings FindFonts(const FontSettings& preferred = {});

    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace ks
