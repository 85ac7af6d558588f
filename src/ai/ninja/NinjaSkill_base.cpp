/*
 * Gives the ninja skills their shared plumbing: listeners on the health, the borrowing of a pooled
 * object, smoke and the body's visibility. OnInit attaches the listeners once; after that enabling
 * borrows and listens for hits, disabling undoes both, and destruction also drops the death
 * listener, which stays through a disable. The listeners capture this object, so they must be
 * removed before it goes.
 */
#include "ai/ninja/NinjaSkill_base.h"

#include "level/EnemyBrain.h"
#include "level/GameManager.h"
#include "level/SmokeSkillPooling.h"
#include "platform/core/GameObject.h"
#include "platform/framework/Character.h"
#include "platform/framework/Health.h"

void NinjaSkill_base::OnInit() {
    if (initialized_) return;
    initialized_ = true;
    if (ks::Health* health = gameObject().GetComponent<ks::Health>()) {
        health_ = health;
        // The skill's own OnDeath runs first, while the borrowed object is still held; then the
        // object is given back.
        deathListener_ = health->OnDeath.Add([this] {
            OnDeath();
            ReturnPooled();
        });
    }
    ListenForHits(true);
}

// A hitListener_ of 0 means not listening. OnInit and OnEnable may both ask to listen, and the
// check for 0 keeps one hit from calling OnGotHit twice.
void NinjaSkill_base::ListenForHits(bool on) {
    ks::Health* health = health_.Get();
    if (!on || !health) {
        if (health && hitListener_ != 0) health->OnHit.Remove(hitListener_);
        hitListener_ = 0;
        return;
    }
    if (hitListener_ == 0) hitListener_ = health->OnHit.Add([this](int, ks::GameObject*) { OnGotHit(); });
}

void NinjaSkill_base::OnEnable() {
    // A ninja taken back into play borrows afresh; before OnInit the first borrow is OnInit's.
    if (!initialized_) return;
    TakePooled();
    ListenForHits(true);
}

void NinjaSkill_base::OnDisable() {
    ListenForHits(false);
    ReturnPooled();
}

void NinjaSkill_base::OnDestroy() {
    ListenForHits(false);
    ReturnPooled();
    if (ks::Health* health = health_.Get(); health && deathListener_ != 0)
        health->OnDeath.Remove(deathListener_);
    deathListener_ = 0;
}

void NinjaSkill_base::ReturnOnce(ks::Ref<ks::GameObject>& held, ObjectPooling<ks::GameObject>* pool) {
    ks::GameObject* object = held.Get();
    // Forgotten before anything else, so a second call, such as a disable after death, finds null
    // and stores nothing.
    held.Reset();
    if (!object) return;
    object->SetActive(false);
    if (pool) pool->Store(object);
}

ObjectPoolManager* NinjaSkill_base::Pools() {
    return GameManager::Instance ? GameManager::Instance->objectPoolManager.Get() : nullptr;
}

void NinjaSkill_base::ShowSmoke() {
    SmokeSkillPooling* smokes = SmokeSkillPooling::instant;
    ks::GameObject* puff = smokes ? smokes->GetSmoke() : nullptr;
    if (!puff) return;
    puff->transform().SetPosition(transform().position());
    puff->SetActive(true);
}

ks::Character* NinjaSkill_base::OwnCharacter() const {
    return gameObject().GetComponent<ks::Character>();
}

void NinjaSkill_base::SetModelVisible(bool visible) {
    ks::Character* c = OwnCharacter();
    if (!c) return;
    ks::GameObject& model = c->modelObject();
    // Without a body of its own the whole ninja would switch off; it keeps acting instead.
    if (&model == &gameObject()) return;
    model.SetActive(visible);
}

void NinjaSkill_base::SetCanBeTarget(bool can) {
    // The flag is kept here even when there is no EnemyBrain to pass it to.
    isCanBeTarget_ = can;
    if (auto* brain = dynamic_cast<EnemyBrain*>(gameObject().GetComponent<ks::AIBrain>()))
        brain->IsCanBeTarget = can;
}
