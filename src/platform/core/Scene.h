#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace ks {

class Engine;

// Every object that exists: the loaded scene's objects and the persistent ones. Runs the lifecycle
// phases for the engine and frees destroyed objects at the end of the frame.
class Scene {
public:
    explicit Scene(Engine& engine) : engine_(engine) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }
    // Moves on whenever the behaviours an object's events reach may change: a component added,
    // destroyed or freed, a behaviour going live or stopping, an object changing parent.
    uint64_t structureVersion() const { return componentsVersion_ + liveChanges_; }

    // A new empty object, active, under `parent` (or a root).
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Destroys an object with its subtree: disable and destroy hooks run now, it reads as absent at
    // once, the memory goes at the end of the frame. Destroying twice does nothing.
    void Destroy(GameObject* object);
    // Destroys one component (hooks now, memory at the end of the frame).
    void Destroy(Component* component);
    // Marks a root object to survive scene changes.
    void DontDestroyOnLoad(GameObject* object);
    // Destroys every object that is not persistent.
    void DestroyNonPersistent();

    // Lifecycle of everything created inside a build is deferred to the outermost EndBuild, so that a
    // template can set authored values before Awake runs.
    void BeginBuild();
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    const std::vector<GameObject*>& roots() const { return roots_; }
    // First active object with this name (depth-first over the roots), or null.
    GameObject* Find(const std::string& name) const;
    // Finds by slash path from a root: "Canvas/Panel/Button".
    GameObject* FindPath(const std::string& path) const;
    // First component of type T on an object that is active (or any, with includeInactive), in
    // creation order; null when there is none.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const TypedComponent& e : ComponentsOfType<T>())
            if (e.component->IsAlive() && (includeInactive || e.component->gameObject().activeInHierarchy()))
                return static_cast<T*>(e.cast);
        return nullptr;
    }
    // Every such component, in creation order. Systems call this each frame: the list of components
    // of a type is kept between calls and rebuilt only after components were added or destroyed.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const TypedComponent& e : ComponentsOfType<T>())
            if (e.component->IsAlive() && (includeInactive || e.component->gameObject().activeInHierarchy()))
                out.push_back(static_cast<T*>(e.cast));
        return out;
    }
    size_t ObjectCount() const;
    // Calls fn for every live behaviour, in creation order.
    void ForEachBehaviour(const std::function<void(Behaviour&)>& fn) const;

    // Frame phases, driven by the engine.
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroyed();

private:
    friend class GameObject;
    friend class Behaviour;
    // A component and the same component seen as the type it was looked up by.
    struct TypedComponent {
        Component* component;
        void* cast;
    };
    struct TypeCache {
        uint64_t version = ~0ull;
        std::vector<TypedComponent> entries;
    };
    template <class T>
    const std::vector<TypedComponent>& ComponentsOfType() const {
        TypeCache& cache = typeCaches_[std::type_index(typeid(T))];
        if (cache.version != componentsVersion_) {
            cache.entries.clear();
            for (auto& o : objects_)
                for (auto& c : o->components())
                    if (T* t = ComponentCast<T>(c.get())) cache.entries.push_back({c.get(), t});
            cache.version = componentsVersion_;
        }
        return cache.entries;
    }
    void RefreshTree(GameObject& root);
    void RefreshObject(GameObject& o);
    void RefreshBehaviour(Behaviour& b, bool objectActive);
    void OnComponentAdded(Component& c);
    void AddRoot(GameObject* o) { roots_.push_back(o); }
    void RemoveRoot(GameObject* o);
    int RootIndex(const GameObject* o) const;
    void MoveRoot(GameObject* o, bool toEnd);
    void DestroyTree(GameObject& o);
    // The behaviours that may have a per-step hook, in creation order; those found without it leave.
    struct Phase {
        std::vector<Behaviour*> members;
        unsigned noHook = 0;  // the Behaviour flag that says a member has no such hook
    };
    template <class Fn>
    void RunPhase(Phase& phase, Fn fn);

    Engine& engine_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Behaviour*> behaviours_;
    Phase fixedUpdaters_{{}, Behaviour::kNoFixedUpdate};
    Phase updaters_{{}, Behaviour::kNoUpdate};
    Phase lateUpdaters_{{}, Behaviour::kNoLateUpdate};
    std::vector<Ref<Behaviour>> pendingStart_;
    std::vector<Ref<GameObject>> builtRoots_;
    int buildDepth_ = 0;
    uint64_t componentsVersion_ = 0;  // moves on whenever a component is added, destroyed or freed
    uint64_t liveChanges_ = 0;        // behaviours going live or stopping, objects changing parent
    mutable std::unordered_map<std::type_index, TypeCache> typeCaches_;
    bool anyDestroyed_ = false;
};

}  // namespace ks
