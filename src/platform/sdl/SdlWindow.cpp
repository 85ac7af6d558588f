/*
 * Owns the SDL video subsystem, window and renderer, and links them to the game's events and draw
 * lists. Open builds these in order and, at the first failure, records the reason and lets Close
 * undo whatever was already made. While open, PollEvents passes on the SDL events that Translate
 * recognises, Render draws into the back buffer and Present shows it. ReadFrame belongs between
 * those two, because SDL does not promise the back buffer's contents after a present.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/sdl/SdlRendererImpl.h"

namespace ks {

// The SDL renderer is made after the window, so a non-null renderer outside Open and Close means
// the window exists too. The SdlRenderer in draw only borrows it and must be destroyed first.
struct SdlWindow::State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderer> draw;
    bool videoStarted = false;
    Uint64 lastFrame = 0;
    std::string lastError;
};

namespace {

// Returns false for events to be dropped; when it returns true, every field of the output has been
// overwritten, so the caller can reuse one object.
bool Translate(const SDL_Event& e, WindowEvent& out) {
    using K = WindowEvent::Kind;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) return false;
            // With a logical size set, SDL reports mouse (and touch-made mouse) positions in logical pixels.
            out = {e.type == SDL_MOUSEBUTTONDOWN ? K::PointerDown : K::PointerUp,
                   {static_cast<float>(e.button.x), static_cast<float>(e.button.y)},
                   e.type == SDL_MOUSEBUTTONDOWN};
            return true;
        case SDL_MOUSEMOTION:
            // The button state travels with each move, which lets SdlInputTranslator notice a
            // release that was never reported.
            out = {K::PointerMove,
                   {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)},
                   (e.motion.state & SDL_BUTTON_LMASK) != 0};
            return true;
        case SDL_KEYDOWN:
            // Key repeats are dropped, so holding Escape gives one Back, not a stream of them.
            if (e.key.repeat || (e.key.keysym.sym != SDLK_ESCAPE && e.key.keysym.sym != SDLK_AC_BACK))
                return false;
            out = {K::Back, {}, false};
            return true;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                out = {K::FocusLost, {}, false};
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                out = {K::FocusGained, {}, false};
            else
                return false;
            return true;
        // Mobile systems report going to the background through these application events; they are
        // mapped to the same focus changes as a desktop window's.
        case SDL_APP_WILLENTERBACKGROUND:
            out = {K::FocusLost, {}, false};
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            out = {K::FocusGained, {}, false};
            return true;
        case SDL_QUIT:
            out = {K::Quit, {}, false};
            return true;
        default:
            return false;
    }
}

// Drivers that draw into memory only. Chosen on purpose (SDL_VIDEODRIVER) they are fine for tests.
bool IsInvisibleDriver(const char* driver) {
    if (driver == nullptr) return true;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // With "dummy" in use, an unset SDL_VIDEODRIVER gives true (invisible), while
    // SDL_VIDEODRIVER=dummy gives false and the window may open.
    return asked == nullptr || name != asked;
}

}  // namespace

SdlWindow::SdlWindow() : state_(std::make_unique<State>()) {}

SdlWindow::~SdlWindow() {
    Close();
}

bool SdlWindow::Open(const WindowSettings& settings) {
    // Calling Open on an open window keeps it as it is; the new settings are not applied.
    if (isOpen()) return true;
    state_->lastError.clear();
    // The reason is built before Close runs, so SDL_GetError still describes the call that failed.
    // Close leaves lastError in place.
    auto fail = [this](const std::string& why) {
        state_->lastError = why;
        Log::Error("no window: " + why);
        Close();
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return fail(std::string("no display (") + SDL_GetError() + ")");
    // Set straight after the init, so that each later failure path gives the subsystem back
    // through Close.
    state_->videoStarted = true;
    if (IsInvisibleDriver(SDL_GetCurrentVideoDriver()))
        return fail(std::string("no display (only the invisible video driver \"") +
                    SDL_GetCurrentVideoDriver() + "\" is available)");
    // The hint has to be set before the window is created to affect it.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    const Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (settings.resizable ? SDL_WINDOW_RESIZABLE : 0);
    state_->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      settings.width, settings.height, flags);
    if (!state_->window) return fail(SDL_GetError());
    const Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    state_->renderer = SDL_CreateRenderer(state_->window, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!state_->renderer) {
        Log::Warning(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        state_->renderer = SDL_CreateRenderer(state_->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!state_->renderer) return fail(std::string("no renderer: ") + SDL_GetError());
    // Comes last because the caches inside Impl create their textures with this SDL renderer.
    state_->draw = std::make_unique<SdlRenderer>(
        std::make_unique<SdlRenderer::Impl>(state_->renderer, SdlRenderer::FindFonts(settings.fonts)));
    state_->lastFrame = SDL_GetPerformanceCounter();
    return true;
}

const std::string& SdlWindow::lastError() const {
    return state_->lastError;
}

bool SdlWindow::isOpen() const {
    return state_->renderer != nullptr;
}

void SdlWindow::Close() {
    // The order matters: the caches destroy their textures while the SDL renderer lives, and the
    // renderer goes before its window. Clearing the pointers and the flag makes a second Close do
    // nothing, which the destructor relies on after an explicit one.
    state_->draw.reset();
    if (state_->renderer) SDL_DestroyRenderer(state_->renderer);
    if (state_->window) SDL_DestroyWindow(state_->window);
    state_->renderer = nullptr;
    state_->window = nullptr;
    if (state_->videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    state_->videoStarted = false;
}

void SdlWindow::PollEvents(const std::function<void(const WindowEvent&)>& handle) {
    if (!state_->videoStarted) return;
    SDL_Event e;
    WindowEvent out;
    // The queue is drained even when handle is empty.
    while (SDL_PollEvent(&e))
        if (Translate(e, out) && handle) handle(out);
}

void SdlWindow::Render(const DrawList& list) {
    if (state_->draw) state_->draw->Render(list);
}

RgbaImage SdlWindow::ReadFrame() {
    RgbaImage img;
    if (!state_->renderer) return img;
    int w = 0, h = 0;
    // This is the output size in real pixels, which on a high-DPI display can exceed the window
    // size that width() and height() report.
    if (SDL_GetRendererOutputSize(state_->renderer, &w, &h) != 0 || w <= 0 || h <= 0) return img;
    img.width = w;
    img.height = h;
    img.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    // Read the whole output, bars included: with a logical size set, a null rect would mean the viewport.
    SDL_RenderSetLogicalSize(state_->renderer, 0, 0);
    SDL_RenderSetViewport(state_->renderer, nullptr);
    if (SDL_RenderReadPixels(state_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels.data(), w * 4) !=
        0) {
        Log::Error(std::string("could not read the frame: ") + SDL_GetError());
        return {};
    }
    return img;
}

void SdlWindow::Present() {
    if (state_->renderer) SDL_RenderPresent(state_->renderer);
}

void SdlWindow::PaceFrame(int targetFrameRate) {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    // A zero lastFrame means no frame has been timed yet, so there is nothing to wait for.
    if (targetFrameRate > 0 && state_->lastFrame != 0) {
        const double frame = 1.0 / targetFrameRate;
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - state_->lastFrame) / freq;
        // At a rate of 60 a frame lasts 16.67 ms; with 10 ms spent, the remaining 6.67 is cut to a
        // 6 ms delay.
        if (spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
    }
    // Read after the delay, so the time slept is not counted as part of the next frame.
    state_->lastFrame = SDL_GetPerformanceCounter();
}

int SdlWindow::width() const {
    int w = 0;
    // Without a window the size stays 0.
    if (state_->window) SDL_GetWindowSize(state_->window, &w, nullptr);
    return w;
}

int SdlWindow::height() const {
    int h = 0;
    if (state_->window) SDL_GetWindowSize(state_->window, nullptr, &h);
    return h;
}

}  // namespace ks
