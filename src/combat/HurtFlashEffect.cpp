/*
 * Paints a fill colour over a body's skeleton and sprite renderers when its health reports a hit,
 * then fades it out. The renderers are gathered once on waking; a listener held from enabling to
 * disabling calls Flash, which replaces a running fade with a new one. Enabling, disabling and the
 * fade itself all set the strength through Apply, so the stored value and the renderers agree.
 */
#include "combat/HurtFlashEffect.h"

#include <algorithm>

#include "platform/anim/SkeletonRenderer.h"
#include "platform/core/Engine.h"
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
        // The listener tests a Ref instead of using a bare this, so a hit that arrives after the
        // component is gone does nothing.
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
    // The old fade has to stop first: two routines would set the strength by turns, and the older
    // would clear the newer one's id when it ended.
    if (coHurtEffect != 0) StopRoutine(coHurtEffect);
    coHurtEffect = 0;
    if (!isActiveAndEnabled()) return;
    coHurtEffect = StartRoutine(I_ShowGetHurt());
}

ks::Routine HurtFlashEffect::I_ShowGetHurt() {
    Apply(1.0f);
    // Lowered by 4 x interval each interval: gone in a quarter of a second whatever the steps, and
    // measured on the clock, so that frames longer than the interval do not stretch it.
    const double start = engine().time().time;
    // The floor keeps a zero or negative interval from giving a wait of no length.
    const double step = std::max(interval, 1e-4f);
    for (float phase = 1.0f; phase > 0.0f;) {
        co_await ks::WaitForSeconds{step};
        // At 0.1 s after the start this gives 0.6; a late frame at 0.3 s gives -0.2, which is
        // painted as 0 and ends the loop.
        phase = 1.0f - 4.0f * static_cast<float>(engine().time().time - start);
        Apply(std::max(phase, 0.0f));
    }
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
