#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <fstream>

#include "app/GameInstall.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"

namespace ks {
namespace {

std::vector<App::Installer>& Installers() {
    static std::vector<App::Installer> list;
    return list;
}
std::string& FirstScene() {
    static std::string name = "GamePlay";
    return name;
}

constexpr float kHeadlessStep = 1.0f / 60.0f;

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

void App::AddInstaller(Installer installer) { Installers().push_back(std::move(installer)); }
void App::SetFirstScene(const std::string& name) { FirstScene() = name; }

App::App(AppOptions options) : options_(std::move(options)) {}

App::~App() {
    // Destroy the scene with its hooks first: singletons clear their static pointers in them, and a
    // later run in the same process must not find pointers into this one.
    if (engine_) {
        for (GameObject* root : std::vector<GameObject*>(engine_->scene().roots()))
            engine_->scene().Destroy(root);
        engine_->scene().FlushDestroyed();
    }
    engine_.reset();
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
    for (auto& [name, fn] : providers_) j[name] = fn();
    return j;
}

bool App::Prepare(std::string& error) {
    dataDir_ = options_.dataDir.empty() ? DefaultDataFolder() : options_.dataDir;
    if (!EnsureFolder(dataDir_, &error)) return false;
    Log::SetFile(dataDir_ + "/korvane.log");
    Settings::OpenResult opened = Settings::Open(dataDir_);
    if (opened.locked) {
        error = opened.message.empty() ? "another Korvane Soldier is using " + dataDir_ : opened.message;
        return false;
    }
    if (!opened.store) {
        error = opened.message;
        return false;
    }
    if (opened.recovered) Log::Warning(opened.message);
    settings_ = std::move(opened.store);
    Settings::SetInstance(settings_.get());

    std::unique_ptr<Clock> clock;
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

    if (!options_.scriptPath.empty() && !script_.LoadFile(options_.scriptPath, error)) return false;
    std::string scene = options_.scene.empty() ? FirstScene() : options_.scene;
    if ((options_.level || options_.autoplay) && options_.scene.empty()) scene = "GamePlay";
    if (!engine_->HasScene(scene)) {
        error = "no scene named \"" + scene + "\"; scenes:";
        for (auto& n : engine_->SceneNames()) error += " " + n;
        return false;
    }
    if (InputSystem* input = engine_->GetSystem<InputSystem>()) recording_.Attach(*input, options_, scene);
    engine_->LoadScene(scene);
    return true;
}

bool App::StepScript() {
    if (scriptFailed_ || options_.scriptPath.empty()) return true;
    if (!script_.Advance(*engine_)) {
        scriptFailed_ = true;
        Log::Error(script_.error());
        return false;
    }
    return true;
}

int App::Run() {
    std::string error;
    if (!recording_.LoadReplay(options_, error)) {
        std::fprintf(stderr, "korvane: %s\n", error.c_str());
        return 2;
    }
    if (options_.headless && !options_.frames && !options_.maxSeconds && options_.scriptPath.empty()) {
        std::fprintf(stderr, "korvane: --headless needs --frames, --max-seconds or --script\n");
        return 2;
    }
    if (!Prepare(error)) {
        std::fprintf(stderr, "korvane: %s\n", error.c_str());
        return error.find("another") != std::string::npos || error.find("lock") != std::string::npos ? 3 : 2;
    }
    return options_.headless ? RunHeadless() : RunWindow();
}

int App::RunHeadless() {
    const auto realStart = std::chrono::steady_clock::now();
    auto* clock = static_cast<ManualClock*>(&engine_->clock());
    const int64_t frameLimit = options_.frames.value_or(-1);
    const double secondsLimit = options_.maxSeconds.value_or(-1.0);
    int code = 0;
    for (;;) {
        if (frameLimit >= 0 && engine_->time().frameCount >= frameLimit) break;
        if (secondsLimit >= 0 && engine_->time().unscaledTime + 1e-9 >= secondsLimit) break;
        if (!StepScript()) {
            code = 2;
            break;
        }
        if (engine_->quitRequested()) break;
        if (frameLimit < 0 && secondsLimit < 0 && script_.finished()) break;
        const float step = recording_.GetStep(engine_->time().frameCount, kHeadlessStep);
        clock->Advance(step);
        engine_->Step(step);
        if (engine_->quitRequested()) break;
    }
    report_["real_seconds"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
    return Finish(code);
}

int App::Finish(int code) {
    if (options_.headless && !options_.screenshotPath.empty() && !SaveHeadlessScreenshot(options_.screenshotPath))
        code = code ? code : 2;
    engine_->SendApplicationQuit();
    std::string recordError;
    if (!recording_.Save(recordError)) {
        std::fprintf(stderr, "korvane: %s\n", recordError.c_str());
        code = code ? code : 2;
    }
    if (!options_.reportPath.empty()) {
        report_["scene"] = engine_->activeSceneName();
        report_["seed"] = options_.seed;
        report_["frames"] = engine_->time().frameCount;
        report_["game_seconds"] = engine_->time().time;
        if (!report_.contains("real_seconds")) report_["real_seconds"] = engine_->time().realtimeSinceStartup;
        if (scriptFailed_) report_["script_error"] = script_.error();
        for (auto& fill : reportFillers_) fill(report_);
        std::ofstream out(options_.reportPath);
        if (!out) {
            std::fprintf(stderr, "korvane: cannot write the report %s\n", options_.reportPath.c_str());
            return code ? code : 2;
        }
        out << report_.dump(2) << '\n';
    }
    if (scriptFailed_) std::fprintf(stderr, "korvane: %s\n", script_.error().c_str());
    return code;
}

}  // namespace ks
