#include "platform/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "platform/core/Log.h"

namespace ks {
namespace {
int g_users = 0;
}

SdlLibraries::SdlLibraries() {
    if (g_users++ == 0) {
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
            Log::Warning(std::string("SDL_image: ") + IMG_GetError());
    }
    // TTF_Init counts its own users, so each holder pairs one init with one quit.
    ttf_ = TTF_Init() == 0;
    if (!ttf_) Log::Warning(std::string("SDL_ttf: ") + TTF_GetError());
}

SdlLibraries::~SdlLibraries() {
    if (ttf_) TTF_Quit();
    if (--g_users == 0) IMG_Quit();
}

}  // namespace ks
