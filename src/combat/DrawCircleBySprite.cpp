/*
 * Keeps a ring object sized to the range in a character's stats and switches it on and off. Awake
 * subscribes to the stats change, each change runs Init, which rescales and hides the ring, and
 * SetActive and SetDeactive then toggle it, with isActive turning repeated calls into no-ops.
 */
#include "combat/DrawCircleBySprite.h"

#include "level/CharacterStat.h"
#include "platform/core/GameObject.h"
#include "platform/framework/Character.h"

void DrawCircleBySprite::Awake() {
    character_ = gameObject().GetComponent<ks::Character>();
    ks::Character* c = character_.Get();
    if (!c) return;
    ks::Ref<DrawCircleBySprite> self(this);
    statsListener_ = c->onStatsChanged.Add([self](ks::Character& changed) {
        if (!self) return;
        if (const auto* stat = changed.GetStats<CharacterStat>()) self->Init(stat->range);
    });
}

void DrawCircleBySprite::OnDestroy() {
    if (ks::Character* c = character_.Get()) c->onStatsChanged.Remove(statsListener_);
}

void DrawCircleBySprite::Init(float newRadius) {
    radius = newRadius;
    if (ks::GameObject* ring = objectCircle.Get()) {
        // The authored scale is the base: stats applied twice must not grow the ring twice.
        if (!scaleKnown_) {
            authoredScale_ = ring->transform().localScale();
            scaleKnown_ = true;
        }
        // With defaultRadius 2 and radius 5 the ring gets 2.5 times its authored scale; a
        // defaultRadius of zero or less keeps the authored scale instead of dividing by it.
        const float k = defaultRadius > 0.0f ? radius / defaultRadius : 1.0f;
        ring->transform().SetLocalScale(authoredScale_ * k);
        ring->SetActive(false);
    }
    isActive = false;
}

void DrawCircleBySprite::SetActive() {
    if (isActive) return;
    isActive = true;
    if (ks::GameObject* ring = objectCircle.Get()) ring->SetActive(true);
}

void DrawCircleBySprite::SetDeactive() {
    if (!isActive) return;
    isActive = false;
    if (ks::GameObject* ring = objectCircle.Get()) ring->SetActive(false);
}
