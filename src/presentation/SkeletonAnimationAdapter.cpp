/*
 * Starts the configured animation on state entry and sets its speed when a track entry comes back.
 */
#include "presentation/SkeletonAnimationAdapter.h"

#include "platform/anim/SkeletonAnimation.h"

void SkeletonAnimationAdapter::OnStateEnter(ks::SkeletonAnimation& skeletonAnimation) const {
    if (auto entry = skeletonAnimation.SetAnimation(indexLayer, animName, isLoop))
        entry->SetTimeScale(timeScale);
}
