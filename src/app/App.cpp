/*
 * Takes the program from its options to its exit code. Run loads any replay, then Prepare opens
 * the data folder, checks the content, builds the engine, lets the installers add their parts and
 * loads the first scene. After that the headless or the window loop takes over, and Finish saves
 * the recording, writes the report and settles the code. Failures before the loop come back
 * through AppFailure, while one raised during the run goes to Stop, which keeps the first. The
 * destructor removes the objects first, then the engine, then the global settings and the log
 * file.
 */
#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <fstream>

#include "app/AppContentCheck.h"
#include "app/GameInstall.h"
#include "data/profile/PlayerPrefManager.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/render/AssetPaths.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"

namespace ks {
namespace {

std::vector<App::Installer>& Installers() {
    // A static inside the function exists as soon as it is first used, so installers can be added
    // from static initialisers in other files, whatever order those run in.
    static std::vector<App::Installer> list;
    return list;
}
// The scene a run starts in without --scene; it is read before the installers run, so the default
// is the game's own first scene.
std::string& FirstScene() {
    static std::string name = "Start";
    return name;
}

constexpr float kHeadlessStep = 1.0f / 60.0f;

// Depth counts the levels still to go below this object: DumpState starts the roots at 3, so their
// great-grandchildren are listed, but without children of their own.
nlohmann::json DumpObject(GameObject& o, int depth) {
    nlohmann::json j;
    j["name"] = o.name;
    j["active"] = o.activeInHierarchy();
    const Vec2 p = o.transform().position();
    j["x"] = p.x;
    j["y"] = p.y;
    if (!o.tag.empty()) j["tag"] = o.tag;
    if (depth > 0 && o.transform().childCount() > 0) {
        nlohmann::json kids = nlohmann::json::array();
        for (Transform* c : o.transform().children())
            if (c->gameObject().IsAlive()) kids.push_back(DumpObject(c->gameObject(), depth - 1));
        j["children"] = kids;
    }
    return j;
}

}  // namespace

void App::AddInstaller(Installer installer) {
    Installers().push_back(std::move(installer));
}
void App::SetFirstScene(const std::string& name) {
    FirstScene() = name;
}

App::App(AppOptions options) : options_(std::move(options)) {}

App::~App() {
    if (engine_) {
        // Destroyed through the scene, every object's OnDestroy runs, so game-wide pointers to them
        // (the data manager, the game manager) do not outlive this run; a second App in the same
        // process (the tests) would otherwise find them dangling.
        engine_->scene().DestroyNonPersistent();
        // Looped over a copy, since destroying a root can change the scene's own list.
        for (GameObject* root : std::vector<GameObject*>(engine_->scene().roots()))
            engine_->scene().Destroy(root);
        engine_->Step(0.0f);
    }
    engine_.reset();
    // The hooks run when the engine is gone, so they must not touch it or its objects.
    for (const std::function<void()>& hook : endHooks_) hook();
    // Cleared only while it still points at this run's settings, so another owner's instance is
    // left alone.
    if (Settings::Instance() == settings_.get()) Settings::SetInstance(nullptr);
    Log::SetFile("");
}

void App::AddStateProvider(const std::string& name, StateProvider provider) {
    providers_.emplace_back(name, std::move(provider));
}

nlohmann::json App::DumpState() const {
    nlohmann::json j;
    j["scene"] = engine_->activeSceneName();
    j["frame"] = engine_->time().frameCount;
    j["game_seconds"] = engine_->time().time;
    j["time_scale"] = engine_->time().timeScale;
    nlohmann::json objects = nlohmann::json::array();
    for (GameObject* r : engine_->scene().roots())
        if (r->IsAlive()) objects.push_back(DumpObject(*r, 3));
    j["objects"] = objects;
    // Written last, so a provider named like a built-in key, such as "scene", replaces it.
    for (auto& [name, fn] : providers_) j[name] = fn();
    return j;
}

void App::Stop(ExitCode code, const std::string& message) {
    Log::Error(message);
    // The first failure decides the exit code and the message; later ones are logged but change
    // nothing.
    if (!stop_) stop_ = AppFailure{code, message};
}

int App::StopCode(int code) const {
    return stop_ ? static_cast<int>(stop_->code) : code;
}

bool App::OpenDataFolder(AppFailure& failure) {
    dataDir_ = options_.dataDir.empty() ? DefaultDataFolder() : options_.dataDir;
    // Set before the attempt, this code stays in `failure` on success too, which is why Prepare
    // puts BadInput back later.
    failure.code = ExitCode::CannotWriteData;
    if (!EnsureFolder(dataDir_, &failure.message)) return false;
    Log::SetFile(dataDir_ + "/korvane.log");
    Settings::OpenResult opened = Settings::Open(dataDir_);
    if (!opened.store) {
        failure.code = opened.failure == Settings::Failure::InUse ? ExitCode::DataFolderInUse
                                                                  : ExitCode::CannotWriteData;
        failure.message = opened.message;
        return false;
    }
    if (opened.recovered) Log::Warning(opened.message);
    settings_ = std::move(opened.store);
    Settings::SetInstance(settings_.get());
    return true;
}

bool App::CheckContent(const std::string& scene, AppFailure& failure) {
    const auto started = std::chrono::steady_clock::now();
    ContentCheckDef def;
    def.assetsDir = AssetPaths::Root().string();
    // The start scene may go straight on to the tutorial level, so its level is checked too.
    if (!options_.mapPath.empty()) {
        // The map given is the level played: it must load and be playable as a shipped one is.
        const std::vector<std::string> problems = CheckPlayableMap(options_.mapPath);
        if (!problems.empty()) {
            failure = {ExitCode::BadInput, ""};
            for (const std::string& p : problems)
                failure.message += (failure.message.empty() ? "" : "\n") + p;
            return false;
        }
    } else if (scene == "GamePlay" || scene == "Start") {
        const int shipped = CountShippedLevels(def.assetsDir);
        def.level = options_.level ? *options_.level
                                   : PlayerPrefManager::GetDataUserSimple(USER_DATA_SIMPLE::CURRENT_LEVEL);
        // A level past the last plays the last, as the game itself does for a stored one.
        if (shipped > 0 && (def.level < 0 || def.level >= shipped)) {
            if (options_.level)
                std::fprintf(stderr, "korvane: --level %d: there are %d levels (0 to %d); playing level %d\n",
                             def.level, shipped, shipped - 1, shipped - 1);
            // With 10 levels, both 12 and -1 become 9; when no levels are counted, the number goes
            // unchanged to the content check below.
            def.level = shipped - 1;
        }
        // Passed on so that the level option names the level that was checked; a level from saved
        // progress is not turned into an option.
        if (options_.level) options_.level = def.level;
    }
    const ContentReport report = CheckStartupContent(def);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    report_["content_check_seconds"] = seconds;
    Log::Info("content: checked " + def.assetsDir + " in " + std::to_string(seconds * 1000.0) + " ms");
    if (report.IsClean()) return true;
    failure = {ExitCode::BadInput, "the game's content is broken:\n" + report.ToText()};
    if (failure.message.back() == '\n') failure.message.pop_back();
    return false;
}

bool App::Prepare(AppFailure& failure) {
    // A headless run has no window to close, so one of these has to end it.
    if (options_.headless && !options_.frames && !options_.maxSeconds && options_.scriptPath.empty()) {
        failure = {ExitCode::BadInput, "--headless needs --frames, --max-seconds or --script"};
        return false;
    }
    if (!OpenDataFolder(failure)) return false;
    // Must come before CheckContent, which takes the assets folder from this root.
    if (!options_.assetsDir.empty()) AssetPaths::SetRoot(options_.assetsDir);
    std::string scene = options_.scene.empty() ? FirstScene() : options_.scene;
    // Options that ask for a level imply GamePlay, but an explicit --scene wins.
    if ((options_.level || options_.autoplay || !options_.mapPath.empty()) && options_.scene.empty())
        scene = "GamePlay";
    if (!CheckContent(scene, failure)) return false;

    std::unique_ptr<Clock> clock;
    // RunHeadless casts the engine's clock to ManualClock and relies on this choice.
    if (options_.headless) clock = std::make_unique<ManualClock>();
    engine_ = std::make_unique<Engine>(std::move(clock), options_.seed);

    script_.RegisterCommand("dump", {1, 1, "dump FILE", [this](ScriptRunner::Step& s) {
                                         std::ofstream out(s.line.args[0]);
                                         if (!out) {
                                             s.error = "cannot write " + s.line.args[0];
                                             return ScriptRunner::Status::Failed;
                                         }
                                         out << DumpState().dump(2) << '\n';
                                         return ScriptRunner::Status::Done;
                                     }});
    InstallGame(*this);
    script_.RegisterCommand("screenshot", {1, 1, "screenshot FILE", [this](ScriptRunner::Step& s) {
                                               // With a window the file name is only noted here, so
                                               // the script goes on before the picture is taken;
                                               // headless, the picture is saved within the step and
                                               // a failure is the script's error.
                                               if (!options_.headless) {
                                                   pendingScreenshot_ = s.line.args[0];
                                                   return ScriptRunner::Status::Done;
                                               }
                                               if (SaveHeadlessScreenshot(s.line.args[0]))
                                                   return ScriptRunner::Status::Done;
                                               s.error = "cannot write " + s.line.args[0];
                                               return ScriptRunner::Status::Failed;
                                           }});
    for (auto& install : Installers()) install(*this);

    // OpenDataFolder left its own code here; from now on a failure means bad input.
    failure.code = ExitCode::BadInput;
    if (!options_.scriptPath.empty() && !script_.LoadFile(options_.scriptPath, failure.message)) return false;
    if (!engine_->HasScene(scene)) {
        failure.message = "no scene named \"" + scene + "\"; scenes:";
        for (auto& n : engine_->SceneNames()) failure.message += " " + n;
        return false;
    }
    if (InputSystem* input = engine_->GetSystem<InputSystem>()) recording_.Attach(*input, options_, scene);
    engine_->LoadScene(scene);
    return true;
}

bool App::StepScript() {
    // A failed script is reported once: false in the frame it fails, true from then on, when it is
    // no longer advanced.
    if (scriptFailed_ || options_.scriptPath.empty()) return true;
    if (!script_.Advance(*engine_)) {
        scriptFailed_ = true;
        Log::Error(script_.error());
        return false;
    }
    return true;
}

int App::Run() {
    AppFailure failure;
    failure.code = ExitCode::BadInput;
    // If the replay does not load, Prepare is skipped. A failure here returns at once, without
    // Finish, so no report or recording is written.
    if (!recording_.LoadReplay(options_, failure.message) || !Prepare(failure)) {
        std::fprintf(stderr, "korvane: %s\n", failure.message.c_str());
        return static_cast<int>(failure.code);
    }
    return options_.headless ? RunHeadless() : RunWindow();
}

int App::RunHeadless() {
    const auto realStart = std::chrono::steady_clock::now();
    auto* clock = static_cast<ManualClock*>(&engine_->clock());
    // -1 stands for no limit; a limit of 0 ends the loop before its first step.
    const int64_t frameLimit = options_.frames.value_or(-1);
    const double secondsLimit = options_.maxSeconds.value_or(-1.0);
    int code = 0;
    for (;;) {
        if (frameLimit >= 0 && engine_->time().frameCount >= frameLimit) break;
        // Added-up steps can fall a hair short: at 0.9999999995 for a limit of 1 second, the extra
        // 1e-9 counts it as reached and saves a needless frame.
        if (secondsLimit >= 0 && engine_->time().unscaledTime + 1e-9 >= secondsLimit) break;
        if (!StepScript()) {
            code = static_cast<int>(ExitCode::BadInput);
            break;
        }
        if (engine_->quitRequested() || stop_) break;
        // A finished script ends the run only when no limit is given; otherwise the game plays on
        // to the limit.
        if (frameLimit < 0 && secondsLimit < 0 && script_.finished()) break;
        const float step = recording_.GetStep(engine_->time().frameCount, kHeadlessStep);
        // Clock and engine move by the same step, so game time does not depend on how fast the
        // machine runs.
        clock->Advance(step);
        engine_->Step(step);
        // Checked here too, so the script gets no further turn after a quit or a stop.
        if (engine_->quitRequested() || stop_) break;
    }
    report_["real_seconds"] =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
    return Finish(code);
}

int App::Finish(int code) {
    // A stop overrides the loop's code. After that the first problem found keeps its code, and
    // later ones replace only a 0.
    code = StopCode(code);
    if (options_.headless && !options_.screenshotPath.empty() &&
        !SaveHeadlessScreenshot(options_.screenshotPath))
        code = code ? code : 2;
    // Sent before the lost-write check below, so a save that fails while the game quits still
    // counts.
    engine_->SendApplicationQuit();
    std::string recordError;
    if (!recording_.Save(recordError)) {
        std::fprintf(stderr, "korvane: %s\n", recordError.c_str());
        code = code ? code : static_cast<int>(ExitCode::BadInput);
    }
    // Progress that did not reach the disk is never a clean exit: 4 means "cannot write the data folder".
    if (code == 0 && settings_ && settings_->HasLostWrites()) {
        std::fprintf(stderr, "korvane: cannot write the data folder %s: %s\n", dataDir_.c_str(),
                     settings_->GetFirstLostWrite().c_str());
        code = 4;
    }
    if (!options_.reportPath.empty()) {
        report_["scene"] = engine_->activeSceneName();
        report_["seed"] = options_.seed;
        report_["frames"] = engine_->time().frameCount;
        report_["game_seconds"] = engine_->time().time;
        if (!report_.contains("real_seconds")) report_["real_seconds"] = engine_->time().realtimeSinceStartup;
        if (scriptFailed_) report_["script_error"] = script_.error();
        if (stop_) report_["error"] = stop_->message;
        // The fillers come after the standard fields, so they can replace them.
        for (auto& fill : reportFillers_) fill(report_);
        std::ofstream out(options_.reportPath);
        if (!out) {
            std::fprintf(stderr, "korvane: cannot write the report %s\n", options_.reportPath.c_str());
            return code ? code : 2;
        }
        out << report_.dump(2) << '\n';
    }
    if (scriptFailed_) std::fprintf(stderr, "korvane: %s\n", script_.error().c_str());
    if (stop_) std::fprintf(stderr, "korvane: %s\n", stop_->message.c_str());
    return code;
}

}  // namespace ks
