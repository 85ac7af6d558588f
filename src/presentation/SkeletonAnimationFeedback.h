#pragma once
#include <memory>
#include <string>

#include "platform/framework/FeedbackItem.h"

namespace ks {
class SkeletonAnimation;
}

// A feedback item that sets an animation on track 0 of a skeleton when played.
class SkeletonAnimationFeedback : public ks::FeedbackItem {
public:
    std::shared_ptr<ks::SkeletonAnimation> skeletonAnimation;
    std::string anim;
    bool isLoop = false;

    // Sets anim on track 0 (nothing without a skeleton).
    void Play(ks::Vec2 position) override;
};
