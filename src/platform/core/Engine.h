#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/EventBus.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Vec2.h"

namespace ks {

// Where and how Instantiate places the new object.
struct InstantiateParams {
    Vec2 position;
    float rotation = 0.0f;
    Transform* parent = nullptr;
    bool active = true;      // false: the copy is made inactive (pools)
    bool worldSpace = true;  // position / rotation are world values (else local to parent)
};

// The engine: time, the scene and its objects, systems, routines, events, random numbers, templates
// and named scenes. One frame: PreFrame -> fixed steps (systems, fixed updates) -> updates ->
// routines -> Animate -> late updates -> LateFrame -> destroyed objects freed -> scene loads.
class Engine {
public:
    using SceneBuilder = std::function<void(Engine&)>;

    // Uses `clock` for real time (a SteadyClock when null) and `seed` for the random numbers.
    explicit Engine(std::unique_ptr<Clock> clock = nullptr, uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine most recently created that still exists (null when none).
    static Engine* Instance();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Scene& scene() { return *scene_; }
    EventBus& events() { return events_; }
    RoutineScheduler& routines() { return *routines_; }
    Random& random() { return random_; }
    TemplateRegistry& templates() { return templates_; }
    Clock& clock() { return *clock_; }

    // Adds a system (stepped in the order added) and returns it.
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        systems_.push_back({typeid(T), std::move(s)});
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.system.get())) return t;
        return nullptr;
    }

    // One frame of `unscaledDt` real seconds (headless runs and tests).
    void Step(float unscaledDt);
    // One frame timed by the clock since the previous call.
    void Frame();
    // 0 pauses game time; negative values are taken as 0.
    void SetTimeScale(float scale) { time_.timeScale = scale > 0 ? scale : 0.0f; }

    // Makes a copy of a registered template (null and one log line when there is none).
    GameObject* Instantiate(const std::string& templateName, const InstantiateParams& params = {});
    // Makes an object tree with `builder`; the root is named `name`.
    GameObject* Instantiate(const TemplateRegistry::Builder& builder, std::string name,
                            const InstantiateParams& params = {});

    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    std::vector<std::string> SceneNames() const;
    // Starts loading a scene over the next frames; its progress goes 0 -> 1. Null (and a log line)
    // for an unknown name. Non-persistent objects are discarded when the new scene is built.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Loads at once (tests and start-up). False for an unknown name.
    bool LoadScene(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_; }

    // Application hooks, delivered to every live behaviour. Quit is delivered once per run.
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    // Asks the main loop to stop after this frame.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<EngineSystem> system;
    };
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> op;
        int frames = 0;
    };
    void RunFixedSteps();
    void ProcessSceneLoad();
    void BuildScene(const std::string& name);

    std::unique_ptr<Clock> clock_;
    Time time_;
    Random random_;
    EventBus events_;
    TemplateRegistry templates_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<Scene> scene_;
    std::vector<SystemEntry> systems_;
    std::vector<std::pair<std::string, SceneBuilder>> scenes_;
    std::unique_ptr<PendingLoad> pendingLoad_;
    std::string activeScene_;
    double lastClock_ = 0.0;
    double fixedAccumulator_ = 0.0;
    bool quitRequested_ = false;
    bool quitSent_ = false;
};

}  // namespace ks
