/*
 * Runs the frame's steps in order, with world transforms last so that they include what the
 * onUpdateLocal handlers changed.
 */
#include "platform/anim/SkeletonAnimation.h"

namespace ks {

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data)
    : skeleton_(data), state_(data) {}

void SkeletonAnimation::Update(float dt) {
    state_.Update(dt);
    state_.Apply(skeleton_);
    onUpdateLocal.Emit(skeleton_);
    skeleton_.UpdateWorldTransform();
}

bool SkeletonAnimation::ApplySkin(const std::string& skinName) {
    if (!skeleton_.SetSkin(skinName)) return false;
    // Done before Update, so the tracks pose on top of the setup slots.
    skeleton_.SetSlotsToSetupPose();
    Update(0.0f);
    return true;
}

}  // namespace ks
