#pragma once

namespace ks {
class SkeletonAnimation;
}

// Bound to a state of an object's clip state machine: entering the state fades one track out.
class SkeletonAnimationStop {
public:
    static constexpr float kMixTime = 0.2f;
    int indexTrack = 0;

    // Sets an empty animation on indexTrack, blended out over kMixTime seconds.
    void OnStateEnter(ks::SkeletonAnimation& skeletonAnimation) const;
};
