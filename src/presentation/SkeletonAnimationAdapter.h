#pragma once
#include <string>

namespace ks {
class SkeletonAnimation;
}

// Bound to a state of an object's clip state machine: entering the state plays a skeletal animation.
class SkeletonAnimationAdapter {
public:
    std::string animName;
    int indexLayer = 0;
    bool isLoop = false;
    float timeScale = 1.0f;

    // Plays animName on track indexLayer of the object's skeleton at timeScale.
    void OnStateEnter(ks::SkeletonAnimation& skeletonAnimation) const;
};
