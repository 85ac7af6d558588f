#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/framework/FeedbackItem.h"

namespace ks {

class GameObject;
class SkeletonAnimation;

// Plays a named animation on a skeleton. `animation` belongs to `keeper` (an object whose life bounds
// the skeleton's); nothing is played once the keeper is gone.
class SkeletonAnimationFeedback : public FeedbackItem {
public:
    SkeletonAnimation* animation = nullptr;
    Ref<GameObject> keeper;
    std::string animationName;
    int track = 0;
    bool loop = false;

    void Play(Vec2 position) override;
};

}  // namespace ks
