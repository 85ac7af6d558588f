#pragma once

namespace ks {

// Keeps SDL_image and SDL_ttf initialised while any holder lives (internal to the SDL backend).
class SdlLibraries {
public:
    SdlLibraries();
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    // False when the font library could not start (text is then skipped).
    bool ttfReady() const { return ttf_; }

private:
    bool ttf_ = false;
};

}  // namespace ks
