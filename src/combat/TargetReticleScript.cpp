/*
 * Times a mark by the length of its animation and keeps it on the followed object until the time
 * runs out. ShowRecticle sets the countdown and Update runs it down.
 */
#include "combat/TargetReticleScript.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Engine.h"

void TargetReticleScript::ShowRecticle(ks::Transform* target) {
    const float duration = skeletonAnimation ? skeletonAnimation->GetDuration(animationString) : 0.0f;
    lifeTime = duration > 0.0f ? duration : defaultLifeTime;
    followTransf = target ? &target->gameObject() : nullptr;
    if (target) transform().SetPosition(target->position());
    if (skeletonAnimation && duration > 0.0f) skeletonAnimation->SetAnimation(0, animationString, false);
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
}

void TargetReticleScript::Update() {
    const float dt = engine().time().deltaTime;
    // With nothing to follow, the mark stays where it is and the countdown still ends it.
    if (ks::GameObject* t = followTransf.Get()) transform().SetPosition(t->transform().position());
    if (skeletonAnimation) skeletonAnimation->Update(dt);
    lifeTime -= dt;
    if (lifeTime <= 0.0f) gameObject().SetActive(false);
}
