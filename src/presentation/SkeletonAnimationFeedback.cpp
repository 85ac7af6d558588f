/*
 * Puts anim on track 0 of the skeleton; the position plays no part.
 */
#include "presentation/SkeletonAnimationFeedback.h"

#include "platform/anim/SkeletonAnimation.h"

void SkeletonAnimationFeedback::Play(ks::Vec2 /*position*/) {
    if (skeletonAnimation) skeletonAnimation->SetAnimation(0, anim, isLoop);
}
