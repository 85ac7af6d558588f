#include "combat/DieObject.h"

#include <algorithm>

#include "level/ObjectPoolManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// The three kinds of stain: an enemy's, a boss's (bigger, longer) and the soldier's.
struct CorpseLook {
    float size;
    float seconds;
    ks::Color color;
};
constexpr CorpseLook kCorpses[] = {
    {1.2f, 3.0f, ks::Color{0.6f, 0.04f, 0.04f, 1.0f}},
    {2.4f, 5.0f, ks::Color{0.5f, 0.0f, 0.06f, 1.0f}},
    {1.2f, 3.0f, ks::Color{0.45f, 0.06f, 0.03f, 1.0f}},
};

}  // namespace

void DieObject::BuildTemplate(ks::GameObject& root, int kind) {
    const CorpseLook& look = kCorpses[static_cast<size_t>(std::clamp(kind, 0, 2))];
    auto* stain = root.AddComponent<ks::SpriteRenderer>();
    stain->sprite = "fx/shadow";
    stain->size = {look.size, look.size * 0.6f};
    // The shadow sprite is grey: painted over, it reads as blood rather than as a hole.
    stain->fillColor = look.color;
    stain->fillPhase = 0.85f;
    // Under the characters, over the ground.
    stain->sortingLayer = ks::SortingLayers::Ground + 1;
    auto* die = root.AddComponent<DieObject>();
    die->typeAnim = 1;
    die->timeDuration = look.seconds;
    die->index = kind;
}

void DieObject::OnEnable() {
    ShowDieEffect();
}

void DieObject::OnDisable() {
    routine_ = 0;
    showing_ = false;
}

float DieObject::WaitSeconds() {
    if (typeAnim == 1) return timeDuration;
    if (typeAnim == 0 && skeletonAnimation) {
        skeletonAnimation->SetAnimation(0, animDie, false);
        return skeletonAnimation->GetDuration(animDie);
    }
    return 0.0f;
}

void DieObject::ShowDieEffect() {
    if (routine_ != 0) StopRoutine(routine_);
    routine_ = 0;
    showing_ = true;
    routine_ = StartRoutine(I_Show(std::max(WaitSeconds(), 0.0f)));
}

ks::Routine DieObject::I_Show(double seconds) {
    if (seconds > 0.0) co_await ks::WaitForSeconds{seconds};
    routine_ = 0;
    OnDoneShowAnim();
}

void DieObject::OnDoneShowAnim() {
    // Once a showing: a second call (or a call while stored) must not put it in its pool twice.
    if (!showing_) return;
    showing_ = false;
    ObjectPoolManager* pools = pool.Get();
    if (!pools) pools = gameObject().GetComponentInParent<ObjectPoolManager>();
    gameObject().SetActive(false);
    if (pools) pools->dieObjectPool[index].Store(&gameObject());
}
