/*
 * Finds the skeleton of a boss and starts animations on it by name. The model of the character
 * goes first and the children of the boss are the fallback.
 */
#include "bosses/BossParts.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/core/GameObject.h"
#include "platform/framework/Character.h"

ks::SkeletonAnimation* BossParts::SkeletonOf(ks::GameObject& boss) {
    ks::Character* c = boss.GetComponentInParent<ks::Character>();
    ks::GameObject* model = c ? c->model.Get() : nullptr;
    ks::SkeletonRenderer* r = model ? model->GetComponent<ks::SkeletonRenderer>() : nullptr;
    if (!r) r = boss.GetComponentInChildren<ks::SkeletonRenderer>();
    return r ? r->GetAnimation().get() : nullptr;
}

bool BossParts::Play(ks::GameObject& boss, int track, const std::string& anim, bool loop) {
    if (anim.empty()) return false;
    ks::SkeletonAnimation* s = SkeletonOf(boss);
    // A length of zero counts as an unknown name; the track then keeps what it was playing.
    if (!s || s->GetDuration(anim) <= 0.0f) return false;
    s->SetAnimation(track, anim, loop);
    return true;
}
