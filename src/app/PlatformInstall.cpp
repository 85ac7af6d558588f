/*
 * Builds the platform layer of an App in one pass: engine systems, then services, then the script
 * commands that drive the input. Window events and the scripted "back" both end in the one
 * InputSystem, which is captured by reference and so has to outlive the hook and the command. The
 * tap, drag and wait handlers may run over several frames for one script line, with FromInput
 * turning the input helper's result into the status that tells the runner to stay or move on.
 */
#include "app/PlatformInstall.h"

#include "app/App.h"
#include "app/ServicesInstall.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/TweenManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/InputScriptCommands.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptNumbers.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/AssetPaths.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlUiText.h"
#include "platform/sdl/WindowEvent.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UiAutomation.h"

namespace ks {
namespace {

ScriptRunner::Status FromInput(ScriptInputResult r) {
    switch (r) {
        case ScriptInputResult::Done:
            return ScriptRunner::Status::Done;
        case ScriptInputResult::Waiting:
            return ScriptRunner::Status::Waiting;
        case ScriptInputResult::Failed:
            return ScriptRunner::Status::Failed;
    }
    // Reached only by a value outside the three cases, which ends the script as a failure.
    return ScriptRunner::Status::Failed;
}

// Runs while the script is loaded, so a bad word is refused before the first command runs, and
// TapWorld can parse the same words without testing the result.
bool CheckWorldPoint(const std::vector<std::string>& args, std::string& error) {
    double v = 0;
    for (const std::string& word : args)
        if (!ScriptRunner::ParseNumber(word, v)) {
            error = QuoteForMessage(word) + " is not a number";
            return false;
        }
    return true;
}

bool CheckWaitShown(const std::vector<std::string>& args, std::string& error) {
    double v = 0;
    // The seconds are optional: a lone first argument passes as it is, while a second one of "-1"
    // is refused.
    if (args.size() < 2 || (ScriptRunner::ParseNumber(args[1], v) && v >= 0)) return true;
    error = QuoteForMessage(args[1]) + " is not a number of seconds";
    return false;
}

// "tap-world X Y": a tap where the main camera shows the world point (X, Y). Before the first frame
// the scene's objects have not started and the camera is not on the player yet, so the tap waits
// for it (the first line of a script runs before any frame).
ScriptRunner::Status TapWorld(ScriptRunner::Step& s) {
    constexpr double kTapDelivering = 1;
    // The runner does not clear this value between lines. A "wait-frames 1" that began at frame 0
    // leaves 1 in it, which would be read here as a tap already under way.
    if (s.first) s.number = 0;
    // The world point is turned into a screen point once, when the tap begins. Later calls pass an
    // empty point and false for the first call, and do not look at the camera again.
    if (s.number == kTapDelivering) return FromInput(RunScreenTap(s.engine, {}, false, s.error));
    if (s.engine.time().frameCount == 0) return ScriptRunner::Status::Waiting;
    double x = 0, y = 0;
    ScriptRunner::ParseNumber(s.line.args[0], x);
    ScriptRunner::ParseNumber(s.line.args[1], y);
    Camera* cam = Camera::Main(s.engine.scene());
    if (!cam) {
        s.error = "no camera shows the world";
        return ScriptRunner::Status::Failed;
    }
    // The point is projected onto the renderer's fixed logical size, so the same script line does
    // not depend on the window's size.
    const Vec2 viewport{RenderSystem::kLogicalWidth, RenderSystem::kLogicalHeight};
    const Vec2 screen = cam->WorldToScreen({static_cast<float>(x), static_cast<float>(y)}, viewport);
    s.number = kTapDelivering;
    return FromInput(RunScreenTap(s.engine, screen, true, s.error));
}

void RouteWindowEvents(App& app, InputSystem& input) {
    // True means the event was handed to the input system; a kind that the switch does not list
    // gives false.
    app.SetWindowEventHook([&input](const WindowEvent& e) {
        switch (e.kind) {
            case WindowEvent::Kind::PointerDown:
                input.PushPointerDown(e.position);
                return true;
            case WindowEvent::Kind::PointerUp:
                input.PushPointerUp(e.position);
                return true;
            case WindowEvent::Kind::PointerMove:
                input.PushPointerMove(e.position);
                return true;
            case WindowEvent::Kind::Back:
                input.PushBack();
                return true;
            case WindowEvent::Kind::FocusLost:
                input.PushFocus(false);
                return true;
            case WindowEvent::Kind::FocusGained:
                input.PushFocus(true);
                return true;
            case WindowEvent::Kind::Quit:
                input.PushQuit();
                return true;
        }
        return false;
    });
}

}  // namespace

void InstallPlatform(App& app) {
    Engine& engine = app.engine();
    // The root is set before the audio folder below is resolved.
    if (!app.options().assetsDir.empty()) AssetPaths::SetRoot(app.options().assetsDir);
    engine.AddSystem<PhysicsSystem>();
    engine.AddSystem<AnimationSystem>(engine);
    engine.AddSystem<TweenManager>();
    engine.AddSystem<RenderSystem>(engine);
    InputSystem& input = engine.AddSystem<InputSystem>(engine);
    RouteWindowEvents(app, input);
    UISystem::Get(engine).SetTextMeasurer(std::make_shared<SdlUiText>());
    AudioSettings audio;
    audio.folder = AssetPaths::Resolve("audio");
    engine.AddSystem<AudioSystem>(app.CreateAudioOutput(), audio);
    // Ads, store and analytics: the local stand-ins with the data folder.
    InstallServices(app);

    ScriptRunner& script = app.script();
    script.RegisterCommand(
        "tap-screen",
        {2, 2, kTapScreenUsage,
         [](ScriptRunner::Step& s) {
             return FromInput(RunTapScreenCommand(s.engine, s.line.args, s.first, s.error));
         }},
        CheckTapScreenArgs);
    script.RegisterCommand(
        "drag",
        {4, 5, kDragUsage,
         [](ScriptRunner::Step& s) {
             return FromInput(RunDragCommand(s.engine, s.line.args, s.first, s.error));
         }},
        [](const std::vector<std::string>& args, std::string& error) { return CheckDragArgs(args, error); });
    script.RegisterCommand("tap-world", {2, 2, "tap-world X Y", TapWorld}, CheckWorldPoint);
    // Registered without a checker: loading tests just that there is one argument, and a problem
    // with its content shows up when the line runs.
    script.RegisterCommand(
        "tap", {1, 1, kTapUiUsage, [](ScriptRunner::Step& s) {
                    return FromInput(UiAutomation::RunTap(s.engine, s.line.args, s.first, s.error));
                }});
    script.RegisterCommand(
        "wait-shown",
        {1, 2, kWaitShownUsage,
         [](ScriptRunner::Step& s) {
             // This helper is also handed s.number, the value that lasts from one frame's call to
             // the next.
             return FromInput(UiAutomation::RunWaitShown(s.engine, s.line.args, s.first, s.number, s.error));
         }},
        CheckWaitShown);
    // The back key goes through the input system, as a real key press does.
    script.RegisterCommand("back", {0, 0, "back", [&input](ScriptRunner::Step&) {
                                        // Replaces the runner's built-in "back", which triggers
                                        // the key event directly. Commands are stored by name, so
                                        // the later registration wins.
                                        input.PushBack();
                                        return ScriptRunner::Status::Done;
                                    }});
}

}  // namespace ks
