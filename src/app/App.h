#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/AppExit.h"
#include "app/AppOptions.h"
#include "app/RunRecording.h"
#include "app/ScriptRunner.h"
#include "platform/core/Engine.h"

namespace ks {

class Settings;
class AudioOutput;
struct WindowEvent;

// The executable's run: opens the data folder and the stored settings, builds the engine and its
// scenes, then runs frames in a window or headless until asked to stop.
class App {
public:
    using StateProvider = std::function<nlohmann::json()>;
    // Called once the engine exists, to add systems, templates, scenes and script commands.
    using Installer = std::function<void(App&)>;

    explicit App(AppOptions options);
    ~App();

    // Runs to the end; returns the process exit code (see ExitCode).
    int Run();
    // Ends the run after the current frame with `code`; `message` (naming what failed) is logged and
    // printed when the run ends. The first stop counts; later ones are only logged. This is how a
    // failure found during the run (e.g. a save that could not be written: CannotWriteData) sets
    // the exit code.
    void Stop(ExitCode code, const std::string& message);

    Engine& engine() { return *engine_; }
    const AppOptions& options() const { return options_; }
    ScriptRunner& script() { return script_; }
    // The JSON summary written by --report; anyone may add fields (snake_case keys).
    nlohmann::json& report() { return report_; }
    // Adds fields to the report when the run ends (called in the order added).
    void AddReportFiller(std::function<void(nlohmann::json&)> filler) {
        reportFillers_.push_back(std::move(filler));
    }
    // Runs `hook` when the App is destroyed, after its engine and scenes are gone (in the order
    // added): for process-wide state a run installed, which a later run must not find.
    void AddEndHook(std::function<void()> hook) { endHooks_.push_back(std::move(hook)); }
    // Adds a section to the state that the script's "dump" writes.
    void AddStateProvider(const std::string& name, StateProvider provider);
    nlohmann::json DumpState() const;
    const std::string& dataDir() const { return dataDir_; }
    Settings* settings() const { return settings_.get(); }

    // Sees every window event first; returning true keeps the default handling away.
    void SetWindowEventHook(std::function<bool(const WindowEvent&)> hook) {
        windowEventHook_ = std::move(hook);
    }
    // Writes a PNG of the current frame drawn without a window. False (and a log line) on failure.
    bool SaveHeadlessScreenshot(const std::string& path);
    // Size of headless screenshots (the 1080 x 1920 screen at half size).
    static constexpr int kScreenshotWidth = 540;
    static constexpr int kScreenshotHeight = 960;

    // The sound output for this run: silent headless, the audio device in a window (silent, with one
    // log line, when there is none).
    std::unique_ptr<AudioOutput> CreateAudioOutput() const;

    // Installers run in order for every App (the game's subsystems register themselves here).
    static void AddInstaller(Installer installer);
    // The scene started when --scene is not given.
    static void SetFirstScene(const std::string& name);

private:
    bool Prepare(AppFailure& failure);
    bool OpenDataFolder(AppFailure& failure);
    bool CheckContent(const std::string& scene, AppFailure& failure);
    int StopCode(int code) const;
    int RunHeadless();
    int RunWindow();
    bool StepScript();
    int Finish(int code);
    void HandleWindowEvent(const WindowEvent& e);

    AppOptions options_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Settings> settings_;
    ScriptRunner script_;
    RunRecording recording_;
    nlohmann::json report_ = nlohmann::json::object();
    std::vector<std::pair<std::string, StateProvider>> providers_;
    std::vector<std::function<void(nlohmann::json&)>> reportFillers_;
    std::vector<std::function<void()>> endHooks_;
    std::string dataDir_;
    bool scriptFailed_ = false;
    std::optional<AppFailure> stop_;  // set by Stop
    std::string pendingScreenshot_;   // window mode: written after the next frame is drawn
    std::function<bool(const WindowEvent&)> windowEventHook_;
};

}  // namespace ks
