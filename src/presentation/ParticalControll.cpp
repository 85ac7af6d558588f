#include "presentation/ParticalControll.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"

void ParticalControll::Awake() {
    own_ = gameObject().GetComponent<ks::ParticleSystem>();
    children_.clear();
    for (ks::ParticleSystem* p : gameObject().GetComponentsInChildren<ks::ParticleSystem>(true))
        if (&p->gameObject() != &gameObject()) children_.emplace_back(p);
}

void ParticalControll::OnEnable() {
    waiting_ = true;
    StartRoutine(I_WaitForEnd());
}

// A routine stops with its behaviour: an effect hidden early by its owner ends that showing without
// calling back, so a pool never gets it twice.
void ParticalControll::OnDisable() {
    waiting_ = false;
}

bool ParticalControll::AnyAlive() const {
    if (const ks::ParticleSystem* p = own_.Get(); p && p->IsAlive()) return true;
    for (const auto& c : children_)
        if (const ks::ParticleSystem* p = c.Get(); p && p->IsAlive()) return true;
    return false;
}

ks::Routine ParticalControll::I_WaitForEnd() {
    // The systems start on their own enable, in this same frame: look from the next one on.
    co_await ks::NextFrame{};
    co_await ks::WaitUntil{[this] { return !AnyAlive(); }};
    waiting_ = false;
    if (Done_callBack) Done_callBack();
    if (IsDestroy)
        gameObject().scene().Destroy(&gameObject());
    else
        gameObject().SetActive(false);
}
