/*
 * Blends the track to an empty animation, so its pose eases out rather than snapping.
 */
#include "presentation/SkeletonAnimationStop.h"

#include "platform/anim/SkeletonAnimation.h"

void SkeletonAnimationStop::OnStateEnter(ks::SkeletonAnimation& skeletonAnimation) const {
    skeletonAnimation.GetState().SetEmptyAnimation(indexTrack, kMixTime);
}
