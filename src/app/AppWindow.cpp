// The window half of App: the SDL event loop, drawing and screenshots.
#include <cstdio>

#include "app/App.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/core/AppEvents.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/SdlWindow.h"

namespace ks {

void App::HandleWindowEvent(const WindowEvent& e) {
    if (windowEventHook_ && windowEventHook_(e)) return;
    switch (e.kind) {
        case WindowEvent::Kind::Back:
            engine_->events().Trigger(BackKeyPressed{});
            break;
        case WindowEvent::Kind::Quit:
            engine_->SendApplicationQuit();
            engine_->RequestQuit();
            break;
        case WindowEvent::Kind::FocusLost:
            engine_->SendApplicationPause(true);
            break;
        case WindowEvent::Kind::FocusGained:
            engine_->SendApplicationPause(false);
            break;
        default:
            break;
    }
}

int App::RunWindow() {
    SdlWindow window;
    if (!window.Open()) {
        std::fprintf(stderr, "korvane: cannot open the game window: %s; --headless runs without one\n",
                     window.lastError().c_str());
        return static_cast<int>(ExitCode::NoDisplay);
    }
    RenderSystem* render = engine_->GetSystem<RenderSystem>();
    int code = 0;
    for (;;) {
        window.PollEvents([this](const WindowEvent& e) { HandleWindowEvent(e); });
        const bool failed = !StepScript();
        if (failed) code = 2;
        // After a quit or a failed script line one more frame is drawn (not simulated), so a
        // screenshot asked for just before it is still written.
        const bool last = failed || engine_->quitRequested() || stop_.has_value();
        if (!last) engine_->Frame();
        if (render) window.Render(render->BuildDrawList());
        if (!pendingScreenshot_.empty()) {
            Screenshot::SavePng(window.ReadFrame(), pendingScreenshot_);
            pendingScreenshot_.clear();
        }
        window.Present();
        if (last) break;
        window.PaceFrame(engine_->time().targetFrameRate);
    }
    if (!options_.screenshotPath.empty() && !Screenshot::SavePng(window.ReadFrame(), options_.screenshotPath))
        code = code ? code : 2;
    return Finish(code);
}

std::unique_ptr<AudioOutput> App::CreateAudioOutput() const {
    // Headless runs never touch the audio device (it would print its own complaints on CI).
    if (options_.headless) return std::make_unique<NullAudioOutput>();
    return SdlAudioOutput::Open();
}

bool App::SaveHeadlessScreenshot(const std::string& path) {
    RenderSystem* render = engine_->GetSystem<RenderSystem>();
    if (!render) {
        Log::Error("screenshot: nothing draws in this build");
        return false;
    }
    return Screenshot::SaveHeadless(render->BuildDrawList(), kScreenshotWidth, kScreenshotHeight, path);
}

}  // namespace ks
