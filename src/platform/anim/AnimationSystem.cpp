#include "platform/anim/AnimationSystem.h"

#include "platform/anim/ClipAnimator.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/core/Engine.h"

namespace ks {

void AnimationSystem::Animate(float dt, float unscaledDt) {
    // Clips first: a state entered this frame may set a skeletal animation that should pose now.
    for (ClipAnimator* animator : engine_.scene().FindObjectsOfType<ClipAnimator>())
        if (animator->isActiveAndEnabled()) animator->Step(dt, unscaledDt);
    for (SkeletonRenderer* renderer : engine_.scene().FindObjectsOfType<SkeletonRenderer>())
        if (renderer->isActiveAndEnabled()) renderer->Step(dt);
}

}  // namespace ks
