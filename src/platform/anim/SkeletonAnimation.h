#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimSignal.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonDrawItem.h"

namespace ks {

// A skeleton with its animation state: what a character, a reticle or a chest shows. One Update a
// frame advances the tracks, poses the bones, lets bone hooks adjust them (aiming a cannon bone),
// and recomputes the world transforms.
class SkeletonAnimation {
public:
    // A skeleton of this data in its setup pose, nothing playing.
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);

    // The pose and the tracks; use the state to set animations.
    Skeleton& GetSkeleton() { return skeleton_; }
    const Skeleton& GetSkeleton() const { return skeleton_; }
    AnimationState& GetState() { return state_; }

    // Shorthands for the state's calls.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop) {
        return state_.SetAnimation(track, name, loop);
    }
    // Duration of an animation by name, 0 when there is none.
    float GetDuration(const std::string& name) const { return skeleton_.GetData().GetDuration(name); }

    // Advances by dt seconds and refreshes the pose. Update(0) just re-poses (after a skin change).
    void Update(float dt);
    // Switches skin, resets slots to setup and poses again without advancing time; false (nothing
    // changed) when the data has no skin of that name.
    bool ApplySkin(const std::string& skinName);

    // Called after the animation posed the bones and before world transforms are computed; handlers
    // may change bone local values. They may be added and removed at any time.
    AnimSignal<Skeleton&> onUpdateLocal;

    // Where the skeleton stands in the world; used for bone queries and drawing.
    SkeletonRoot root;

    // World position and facing of a bone, or empty when there is no such bone.
    std::optional<BoneWorld> GetBoneWorld(const std::string& boneName) const {
        return skeleton_.GetBoneWorld(boneName, root);
    }
    // Fills `out` with what to draw this frame.
    void CollectDrawItems(std::vector<SkeletonDrawItem>& out) const {
        ks::CollectDrawItems(skeleton_, root, out);
    }

private:
    Skeleton skeleton_;
    AnimationState state_;
};

}  // namespace ks
