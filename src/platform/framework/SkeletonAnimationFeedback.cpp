/*
 * Starts an animation only while the keeper lives, since the raw animation pointer cannot show
 * that its skeleton is gone.
 */
#include "platform/framework/SkeletonAnimationFeedback.h"

#include "platform/anim/SkeletonAnimation.h"

namespace ks {

void SkeletonAnimationFeedback::Play(Vec2 /*position*/) {
    if (!animation || !keeper || animationName.empty()) return;
    animation->SetAnimation(track, animationName, loop);
}

}  // namespace ks
