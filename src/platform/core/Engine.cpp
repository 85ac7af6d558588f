/*
 * Runs the frame loop and owns what it drives. Frame measures real time and hands it to Step,
 * which advances the time values and then calls systems, scene and routines in a fixed order; the
 * fixed-step loop may run zero or several times within one Step. Instantiate and BuildScene both
 * wrap their builder in BeginBuild and EndBuild. A load requested with LoadSceneAsync waits in
 * pendingLoad_ and is carried out at the end of a later Step, while LoadScene builds at once.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace ks {
namespace {
Engine* g_instance = nullptr;
}

Engine::Engine(std::unique_ptr<Clock> clock, uint64_t seed)
    : clock_(clock ? std::move(clock) : std::make_unique<SteadyClock>()),
      random_(seed),
      routines_(std::make_unique<RoutineScheduler>(time_)),
      scene_(std::make_unique<Scene>(*this)) {
    // Without this baseline the first Frame would count all the time since the clock's origin.
    lastClock_ = clock_->NowSeconds();
    g_instance = this;
}

Engine::~Engine() {
    // Routines stop and the scene goes while the systems still exist, so code run by that teardown
    // can still look systems up.
    routines_->StopEverything();
    scene_.reset();
    systems_.clear();
    // A newer engine may have taken the slot, and then it must keep it.
    if (g_instance == this) g_instance = nullptr;
}

Engine* Engine::Instance() {
    return g_instance;
}

void Engine::Frame() {
    const double now = clock_->NowSeconds();
    const double dt = now - lastClock_;
    lastClock_ = now;
    Step(static_cast<float>(dt));
}

void Engine::RunFixedSteps() {
    // The remainder carries over: with a 0.02 step and a 0.05 delta, two steps run and 0.01 waits
    // for the next frame.
    fixedAccumulator_ += time_.deltaTime;
    const double step = time_.fixedDeltaTime;
    int steps = 0;
    time_.inFixedStep = true;
    // The small epsilon keeps 0.02 s frames from drifting into an extra or missing step.
    while (fixedAccumulator_ + 1e-9 >= step && steps < time_.maxFixedStepsPerFrame) {
        fixedAccumulator_ -= step;
        time_.fixedTime += step;
        for (auto& s : systems_) s.system->FixedStep(time_.fixedDeltaTime);
        scene_->RunFixedUpdate();
        for (auto& s : systems_) s.system->AfterFixedStep(time_.fixedDeltaTime);
        scene_->RunPendingStarts();
        ++steps;
    }
    time_.inFixedStep = false;
    // Past the catch-up cap the backlog is dropped rather than carried into later frames.
    if (fixedAccumulator_ >= step) fixedAccumulator_ = std::fmod(fixedAccumulator_, step);
}

void Engine::Step(float unscaledDt) {
    // Written as a negation so that NaN, which fails the comparison, becomes 0 along with negative
    // values.
    if (!(unscaledDt >= 0.0f)) unscaledDt = 0.0f;
    // The cap makes time and unscaledTime fall behind the clock after a long stall, while
    // realtimeSinceStartup follows it.
    time_.unscaledDeltaTime = std::min(unscaledDt, time_.maximumDeltaTime);
    time_.deltaTime = time_.unscaledDeltaTime * time_.timeScale;
    time_.realtimeSinceStartup = clock_->NowSeconds();
    time_.time += time_.deltaTime;
    time_.unscaledTime += time_.unscaledDeltaTime;

    for (auto& s : systems_) s.system->PreFrame();
    scene_->RunPendingStarts();
    RunFixedSteps();
    scene_->RunPendingStarts();
    scene_->RunUpdate();
    routines_->Tick();
    for (auto& s : systems_) s.system->Animate(time_.deltaTime, time_.unscaledDeltaTime);
    scene_->RunLateUpdate();
    for (auto& s : systems_) s.system->LateFrame();
    scene_->FlushDestroyed();
    ++time_.frameCount;
    ProcessSceneLoad();
}

GameObject* Engine::Instantiate(const std::string& templateName, const InstantiateParams& params) {
    const TemplateRegistry::Builder* b = templates_.Get(templateName);
    if (!b) {
        Log::Error("no template named \"" + templateName + "\"");
        return nullptr;
    }
    TemplateRegistry::Builder copy = *b;  // a builder may register templates
    return Instantiate(copy, templateName, params);
}

GameObject* Engine::Instantiate(const TemplateRegistry::Builder& builder, std::string name,
                                const InstantiateParams& params) {
    scene_->BeginBuild();
    GameObject* root = scene_->CreateObject(std::move(name), params.parent);
    root->SetActive(params.active);
    if (params.worldSpace) {
        root->transform().SetPosition(params.position);
        root->transform().SetRotation(params.rotation);
    } else {
        root->transform().SetLocalPosition(params.position);
        root->transform().SetLocalRotation(params.rotation);
    }
    if (builder) builder(*root);
    scene_->EndBuild();
    // The builder may have destroyed the root, in which case the caller gets null.
    return root->IsAlive() ? root : nullptr;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    for (auto& s : scenes_)
        if (s.first == name) {
            // Registering a known name again swaps its builder and keeps its place in SceneNames.
            s.second = std::move(builder);
            return;
        }
    scenes_.emplace_back(name, std::move(builder));
}

bool Engine::HasScene(const std::string& name) const {
    return std::any_of(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.first == name; });
}

std::vector<std::string> Engine::SceneNames() const {
    std::vector<std::string> out;
    for (auto& s : scenes_) out.push_back(s.first);
    return out;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("no scene named \"" + name + "\"");
        return nullptr;
    }
    if (pendingLoad_) pendingLoad_->op->isDone = true;  // superseded
    pendingLoad_ = std::make_unique<PendingLoad>();
    pendingLoad_->name = name;
    pendingLoad_->op = std::make_shared<AsyncOperation>();
    return pendingLoad_->op;
}

bool Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("no scene named \"" + name + "\"");
        return false;
    }
    BuildScene(name);
    return true;
}

// Counts frame ends since the request: progress is 0.45 after the first and 0.9 after the second,
// and the third builds the scene.
void Engine::ProcessSceneLoad() {
    if (!pendingLoad_) return;
    PendingLoad& p = *pendingLoad_;
    ++p.frames;
    // A couple of frames of visible progress before the switch, as a loading panel expects.
    if (p.frames < 3) {
        p.op->progress = 0.45f * static_cast<float>(p.frames);
        return;
    }
    // Moved out before building, so a builder that calls LoadSceneAsync queues a fresh load
    // instead of replacing the one in use here.
    auto load = std::move(pendingLoad_);
    BuildScene(load->name);
    load->op->progress = 1.0f;
    load->op->isDone = true;
}

// Systems hear of the unload while the old objects still exist; the non-persistent ones are then
// freed before the builder adds new ones.
void Engine::BuildScene(const std::string& name) {
    for (auto& s : systems_) s.system->SceneUnloading();
    scene_->DestroyNonPersistent();
    scene_->FlushDestroyed();
    activeScene_ = name;
    // A copy, since the running builder may call RegisterScene, which can overwrite the stored
    // function or move the list.
    SceneBuilder builder;
    for (auto& s : scenes_)
        if (s.first == name) builder = s.second;
    scene_->BeginBuild();
    builder(*this);
    scene_->EndBuild();
}

void Engine::SendApplicationPause(bool paused) {
    scene_->ForEachBehaviour([paused](Behaviour& b) {
        if (b.isActiveAndEnabled()) b.OnApplicationPause(paused);
    });
}

void Engine::SendApplicationQuit() {
    if (quitSent_) return;  // the window's close and the end of the run both announce it
    quitSent_ = true;
    scene_->ForEachBehaviour([](Behaviour& b) {
        if (b.isActiveAndEnabled()) b.OnApplicationQuit();
    });
}

}  // namespace ks
