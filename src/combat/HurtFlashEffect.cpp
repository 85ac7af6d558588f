#include "combat/HurtFlashEffect.h"

#include <algorithm>

#include "platform/anim/SkeletonRenderer.h"
#include "platform/core/GameObject.h"
#include "platform/framework/Health.h"
#include "platform/render/SpriteRenderer.h"

void HurtFlashEffect::Awake() {
    if (!health) health = gameObject().GetComponent<ks::Health>();
    ks::GameObject* root = body ? body.Get() : &gameObject();
    for (ks::SkeletonRenderer* r : root->GetComponentsInChildren<ks::SkeletonRenderer>(true))
        skeletons_.emplace_back(r);
    for (ks::SpriteRenderer* r : root->GetComponentsInChildren<ks::SpriteRenderer>(true))
        sprites_.emplace_back(r);
}

void HurtFlashEffect::OnEnable() {
    Apply(0.0f);
    if (ks::Health* h = health.Get()) {
        ks::Ref<HurtFlashEffect> self(this);
        hitListener_ = h->OnHit.Add([self](int, ks::GameObject*) {
            if (self) self->Flash();
        });
    }
}

void HurtFlashEffect::OnDisable() {
    if (ks::Health* h = health.Get()) h->OnHit.Remove(hitListener_);
    hitListener_ = 0;
    coHurtEffect = 0;
    Apply(0.0f);
}

void HurtFlashEffect::Flash() {
    if (coHurtEffect != 0) StopRoutine(coHurtEffect);
    coHurtEffect = 0;
    if (!isActiveAndEnabled()) return;
    coHurtEffect = StartRoutine(I_ShowGetHurt());
}

ks::Routine HurtFlashEffect::I_ShowGetHurt() {
    float phase = 1.0f;
    Apply(phase);
    // A zero or negative step would never fade: such a flash is a single frame.
    const float step = std::max(interval, 0.0f);
    while (step > 0.0f && phase > 0.0f) {
        co_await ks::WaitForSeconds{step};
        phase -= 4.0f * step;
        Apply(std::max(phase, 0.0f));
    }
    if (step <= 0.0f) co_await ks::NextFrame{};
    Apply(0.0f);
    coHurtEffect = 0;
}

void HurtFlashEffect::Apply(float phase) {
    fillPhase_ = phase;
    for (auto& r : skeletons_)
        if (ks::SkeletonRenderer* s = r.Get()) {
            s->fillColor = flashColor;
            s->fillPhase = phase;
        }
    for (auto& r : sprites_)
        if (ks::SpriteRenderer* s = r.Get()) {
            s->fillColor = flashColor;
            s->fillPhase = phase;
        }
}
