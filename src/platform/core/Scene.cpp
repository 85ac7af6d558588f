/*
 * Owns the objects of a scene and drives the life of their behaviours. Adding a component or
 * changing an object's activity leads to RefreshBehaviour, which compares the wanted state with
 * live_ and runs Awake, OnEnable or OnDisable; RunPendingStarts then calls Start, and the three
 * update passes visit only behaviours that are live and started. Destroying runs the closing hooks
 * and marks things dead, while FlushDestroyed frees the memory later. Hooks may change the scene
 * at almost any point, so the loops that call them work on copies, weak references or a count
 * taken beforehand.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace ks {

// Marking everything dead first makes weak references read as null before any memory goes. The
// lists of plain pointers are emptied before objects_, which owns what they point at.
Scene::~Scene() {
    // Tear down without hooks: the engine is going away.
    for (auto& o : objects_) o->MarkDestroyed();
    behaviours_.clear();
    for (Phase* phase : {&fixedUpdaters_, &updaters_, &lateUpdaters_}) phase->members.clear();
    roots_.clear();
    objects_.clear();
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* o = objects_.back().get();
    if (parent) {
        o->transform_.parent_ = parent;
        parent->children_.push_back(&o->transform_);
    } else {
        roots_.push_back(o);
    }
    // Despite the list's name, children are recorded too, so EndBuild can refresh object by object
    // without walking the tree.
    if (building()) builtRoots_.emplace_back(o);
    return o;
}

void Scene::BeginBuild() {
    ++buildDepth_;
}

void Scene::EndBuild() {
    // Builds nest: after two BeginBuild calls the first EndBuild takes the depth from 2 to 1 and
    // returns, and the second reaches 0 and wakes the objects.
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    std::vector<Ref<GameObject>> built;
    // Swapped out first, because the hooks run below may create objects or begin another build.
    built.swap(builtRoots_);
    for (auto& r : built)
        if (GameObject* o = r.Get()) RefreshObject(*o);
}

void Scene::OnComponentAdded(Component& c) {
    ++componentsVersion_;
    auto* b = ComponentCast<Behaviour>(&c);
    if (!b) return;
    behaviours_.push_back(b);
    // Each behaviour joins all three passes at first; RunPhase drops it from those whose hook it
    // lacks.
    for (Phase* phase : {&fixedUpdaters_, &updaters_, &lateUpdaters_}) phase->members.push_back(b);
    if (building()) return;
    GameObject& o = c.gameObject();
    RefreshBehaviour(*b, o.activeInHierarchy());
}

void Scene::RefreshBehaviour(Behaviour& b, bool objectActive) {
    if (!b.IsAlive() || b.destroyed_) return;
    if (objectActive && !b.awoken_) {
        b.awoken_ = true;
        b.Awake();
    }
    // Activity is read again because Awake may have deactivated or destroyed the object.
    const bool want = objectActive && b.enabled_ && b.IsAlive() && b.gameObject().activeInHierarchy();
    if (want && !b.live_) {
        ++liveChanges_;
        // Set before OnEnable, so a refresh caused by that hook does not enable the behaviour
        // twice.
        b.live_ = true;
        if (!b.started_) pendingStart_.emplace_back(&b);
        b.OnEnable();
    } else if (!want && b.live_) {
        ++liveChanges_;
        b.live_ = false;
        engine_.routines().StopAll(&b);
        b.OnDisable();
    }
}

void Scene::RefreshObject(GameObject& o) {
    if (!o.IsAlive()) return;
    const bool active = o.activeInHierarchy();
    std::vector<Component*> comps;
    for (auto& c : o.components_) comps.push_back(c.get());
    // The components are walked through a copy, as a hook may add more. Activity is checked for
    // each one, so if the first hook deactivates the object, the rest are not enabled.
    for (Component* c : comps)
        if (auto* b = ComponentCast<Behaviour>(c)) RefreshBehaviour(*b, active && o.activeInHierarchy());
}

void Scene::RefreshTree(GameObject& root) {
    if (building()) return;
    RefreshObject(root);
    std::vector<Ref<GameObject>> kids;
    for (Transform* t : root.transform_.children()) kids.emplace_back(&t->gameObject());
    for (auto& k : kids)
        if (GameObject* c = k.Get()) RefreshTree(*c);
}

// Order of hooks: OnDisable here, then the whole of each child's teardown, then OnDestroy here. A
// parent is thus disabled before its children but gets OnDestroy after them.
void Scene::DestroyTree(GameObject& o) {
    std::vector<Behaviour*> bs;
    for (auto& c : o.components_)
        if (auto* b = ComponentCast<Behaviour>(c.get())) bs.push_back(b);
    for (Behaviour* b : bs) {
        // Keeps RefreshBehaviour from waking or enabling it again while the hooks run.
        b->destroyed_ = true;
        if (b->live_) {
            ++liveChanges_;
            b->live_ = false;
            engine_.routines().StopAll(b);
            b->OnDisable();
        }
    }
    std::vector<Transform*> kids = o.transform_.children();
    for (Transform* k : kids)
        if (k->gameObject().IsAlive()) DestroyTree(k->gameObject());
    for (Behaviour* b : bs)
        if (b->awoken_) b->OnDestroy();
    for (auto& c : o.components_) c->DestroyedByOwner();
    o.MarkDestroyed();
}

void Scene::Destroy(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    ++componentsVersion_;
    DestroyTree(*object);
    if (object->transform_.parent_)
        object->transform_.DetachFromParent();
    else
        RemoveRoot(object);
    anyDestroyed_ = true;
}

void Scene::Destroy(Component* component) {
    if (!component || !component->IsAlive()) return;
    ++componentsVersion_;
    if (auto* b = ComponentCast<Behaviour>(component)) {
        b->destroyed_ = true;
        if (b->live_) {
            ++liveChanges_;
            b->live_ = false;
            engine_.routines().StopAll(b);
            b->OnDisable();
        }
        if (b->awoken_) b->OnDestroy();
    }
    component->DestroyedByOwner();
    anyDestroyed_ = true;
}

void Scene::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Transform* t = &object->transform();
    while (t->parent()) t = t->parent();
    // The flag goes on the topmost ancestor because DestroyNonPersistent looks only at roots.
    t->gameObject().persistent_ = true;
}

void Scene::DestroyNonPersistent() {
    // Collected first, since Destroy takes each object out of roots_.
    std::vector<GameObject*> doomed;
    for (GameObject* r : roots_)
        if (!r->persistent_) doomed.push_back(r);
    for (GameObject* r : doomed) Destroy(r);
}

void Scene::RemoveRoot(GameObject* o) {
    std::erase(roots_, o);
}

int Scene::RootIndex(const GameObject* o) const {
    auto it = std::find(roots_.begin(), roots_.end(), o);
    return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

void Scene::MoveRoot(GameObject* o, bool toEnd) {
    RemoveRoot(o);
    if (toEnd)
        roots_.push_back(o);
    else
        roots_.insert(roots_.begin(), o);
}

// Searches depth first, parent before children; an inactive object hides its whole subtree.
static GameObject* FindIn(GameObject* o, const std::string& name) {
    if (!o->IsAlive() || !o->activeInHierarchy()) return nullptr;
    if (o->name == name) return o;
    for (Transform* c : o->transform().children())
        if (GameObject* f = FindIn(&c->gameObject(), name)) return f;
    return nullptr;
}

GameObject* Scene::Find(const std::string& name) const {
    for (GameObject* r : roots_)
        if (GameObject* f = FindIn(r, name)) return f;
    return nullptr;
}

// Walks one name per level: "A/B/C" looks for a root A, then B below it, then C. Unlike Find, it
// does not test whether objects are active.
GameObject* Scene::FindPath(const std::string& path) const {
    size_t start = 0;
    GameObject* cur = nullptr;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        GameObject* next = nullptr;
        if (!cur) {
            for (GameObject* r : roots_)
                if (r->IsAlive() && r->name == part) next = r;
        } else if (Transform* t = cur->transform().Find(part)) {
            next = &t->gameObject();
        }
        if (!next) return nullptr;
        cur = next;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return cur;
}

size_t Scene::ObjectCount() const {
    size_t n = 0;
    for (auto& o : objects_) n += o->IsAlive();
    return n;
}

void Scene::ForEachBehaviour(const std::function<void(Behaviour&)>& fn) const {
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n && i < behaviours_.size(); ++i)
        if (behaviours_[i]->IsAlive()) fn(*behaviours_[i]);
}

void Scene::RunPendingStarts() {
    while (!pendingStart_.empty()) {
        std::vector<Ref<Behaviour>> batch;
        batch.swap(pendingStart_);
        for (auto& r : batch) {
            Behaviour* b = r.Get();
            // A behaviour switched on, off and on again before its Start is queued twice; started_
            // lets only the first entry through. One that is currently off is put back to wait.
            if (!b || b->started_ || !b->live_) {
                if (b && !b->started_ && !b->destroyed_) pendingStart_.push_back(r);
                continue;
            }
            b->started_ = true;
            b->Start();
        }
        // Behaviours enabled later keep waiting in the queue; stop when nothing new started.
        bool anyReady = false;
        // Looks for live behaviours queued by the Start calls above, which then start in this same
        // call.
        for (auto& r : pendingStart_)
            if (Behaviour* b = r.Get(); b && b->live_ && !b->started_) anyReady = true;
        if (!anyReady) break;
    }
}

template <class Fn>
void Scene::RunPhase(Phase& phase, Fn fn) {
    // Behaviours added by a hook wait for the next frame; members found without the hook are dropped
    // as the walk goes, and the late arrivals are kept behind the survivors.
    std::vector<Behaviour*>& list = phase.members;
    // FlushDestroyed must not run during the walk, as n and the pointers rely on nothing being
    // removed meanwhile.
    const size_t n = list.size();
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        if (b->live_ && b->started_ && !(b->noHooks_ & phase.noHook)) fn(*b);
        // The flag is read again after the call, so a member that gains it during the hook is
        // dropped in this pass.
        if (!(b->noHooks_ & phase.noHook)) list[kept++] = b;
    }
    if (kept == n) return;
    // With n = 4 and one member dropped, kept is 3 and only slot 3 is erased; arrivals from slot 4
    // on move down behind the survivors.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept),
               list.begin() + static_cast<std::ptrdiff_t>(n));
}

void Scene::RunFixedUpdate() {
    RunPhase(fixedUpdaters_, [](Behaviour& b) { b.FixedUpdate(); });
}
void Scene::RunUpdate() {
    RunPhase(updaters_, [](Behaviour& b) { b.Update(); });
}
void Scene::RunLateUpdate() {
    RunPhase(lateUpdaters_, [](Behaviour& b) { b.LateUpdate(); });
}

void Scene::FlushDestroyed() {
    if (!anyDestroyed_) return;
    anyDestroyed_ = false;
    ++componentsVersion_;  // the cached lists may point at what is freed below
    auto gone = [](Behaviour* b) { return !b->IsAlive() || !b->gameObject().IsAlive(); };
    // These lists are cleaned before anything is freed, because the test reads the behaviour and
    // its object. pendingStart_ needs no cleaning, as it holds weak references.
    std::erase_if(behaviours_, gone);
    for (Phase* phase : {&fixedUpdaters_, &updaters_, &lateUpdaters_}) std::erase_if(phase->members, gone);
    // Components destroyed alone leave their object: free them.
    for (auto& o : objects_)
        if (o->IsAlive())
            std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return !c->IsAlive(); });
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o->IsAlive(); });
}

}  // namespace ks
