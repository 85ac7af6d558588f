#include "combat/FollowObjectTillDeath.h"

#include "level/ObjectPoolManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/framework/Health.h"
#include "platform/render/Light2D.h"

namespace {
// Reach of a shot's light: enough to see the shot and what it flies past, far less than the
// soldier's own disc.
constexpr float kFogLightRadius = 1.1f;
}  // namespace

void FollowObjectTillDeath::BuildFog(ks::GameObject& root) {
    auto* light = root.AddComponent<ks::Light2D>();
    light->radius = kFogLightRadius;
    light->intensity = 0.85f;
    light->softness = 0.7f;
    root.AddComponent<FollowObjectTillDeath>();
}

void FollowObjectTillDeath::OnEnable() {
    counterTime = lifeTime;
}

void FollowObjectTillDeath::OnDisable() {
    ForgetTarget();
}

void FollowObjectTillDeath::SetTarget(ks::Transform* target) {
    ForgetTarget();
    if (!target) return HideObject();
    transfTarget = &target->gameObject();
    targetSeenActive_ = target->gameObject().activeInHierarchy();
    transform().SetPosition(target->position());
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    if (ks::Health* h = target->gameObject().GetComponent<ks::Health>()) {
        health = h;
        ks::Ref<FollowObjectTillDeath> self(this);
        deathListener_ = h->OnDeath.Add([self] {
            if (self) self->OnTargetDeath();
        });
    }
}

void FollowObjectTillDeath::ForgetTarget() {
    if (ks::Health* h = health.Get(); h && deathListener_ != 0) h->OnDeath.Remove(deathListener_);
    deathListener_ = 0;
    health = nullptr;
    transfTarget = nullptr;
    targetSeenActive_ = false;
}

void FollowObjectTillDeath::Update() {
    ks::GameObject* target = transfTarget.Get();
    if (!target) return;
    // A shot stored back in its pool without dying is gone as well.
    const bool active = target->activeInHierarchy();
    if (active) targetSeenActive_ = true;
    if (!active && targetSeenActive_) return OnTargetDeath();
    transform().SetPosition(target->transform().position());
    counterTime -= engine().time().deltaTime;
    if (counterTime < 0.0f) OnTargetDeath();
}

void FollowObjectTillDeath::OnTargetDeath() {
    ForgetTarget();
    if (delayHideTime > 0.0f && gameObject().activeInHierarchy()) {
        StartRoutine(I_HideAfterDelay());
        return;
    }
    HideObject();
}

ks::Routine FollowObjectTillDeath::I_HideAfterDelay() {
    co_await ks::WaitForSeconds{delayHideTime};
    HideObject();
}

void FollowObjectTillDeath::HideObject() {
    const bool wasActive = gameObject().activeSelf();
    gameObject().SetActive(false);
    // Stored once per ride: a follower hidden twice must not sit in its pool twice.
    if (ObjectPoolManager* p = pool.Get(); p && wasActive) p->objectFogPool.Store(&gameObject());
}
