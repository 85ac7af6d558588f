#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/sdl/RgbaImage.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/WindowEvent.h"

namespace ks {

// How the window opens.
struct WindowSettings {
    std::string title = "Korvane Soldier";
    int width = 540;  // window size in screen pixels; the game is 1080 x 1920 letterboxed into it
    int height = 960;
    bool vsync = true;
    bool resizable = true;
    FontSettings fonts;
};

// The game's window: portrait, resizable, the 1080 x 1920 logical screen scaled and letterboxed into
// it, with a renderer for the draw list. The app owns the loop: PollEvents, step the engine, Render,
// Present, PaceFrame.
class SdlWindow {
public:
    SdlWindow();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Opens the window; false (with a log line saying why, also in lastError) when there is no display
    // or SDL fails. A video driver that shows nothing ("offscreen", "dummy") counts as no display
    // unless SDL_VIDEODRIVER names it: a window nobody can see would run for ever.
    bool Open(const WindowSettings& settings = {});
    bool isOpen() const;
    // Why the last Open failed; empty after a successful one.
    const std::string& lastError() const;
    // Closes the window (also done by the destructor).
    void Close();

    // Hands every pending SDL event, translated, to `handle`; events with no meaning here are dropped.
    void PollEvents(const std::function<void(const WindowEvent&)>& handle);
    // Draws a frame into the back buffer (shown by Present).
    void Render(const DrawList& list);
    // The frame drawn last, as it will appear in the window (letterbox bars included).
    RgbaImage ReadFrame();
    // Shows the frame drawn by Render.
    void Present();
    // Waits out what is left of the frame at `targetFrameRate` since the previous call (no wait when
    // the rate is 0 or less, or the frame already took longer).
    void PaceFrame(int targetFrameRate);

    // The window's size in screen pixels.
    int width() const;
    int height() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace ks
