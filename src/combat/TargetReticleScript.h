#pragma once
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class GameObject;
class SkeletonAnimation;
class Transform;
}  // namespace ks

// The animated mark on the player's chosen target: it follows the target for one play of its
// animation each time a target is chosen, then hides.
class TargetReticleScript : public ks::Behaviour {
public:
    // The reticle's animation (may be absent: the mark then shows for defaultLifeTime).
    std::shared_ptr<ks::SkeletonAnimation> skeletonAnimation;
    std::string animationString;
    // Seconds left before the reticle hides.
    float lifeTime = 0.0f;
    // How long the mark shows when there is no animation to time it.
    float defaultLifeTime = 0.6f;
    // The object followed.
    ks::Ref<ks::GameObject> followTransf;

    // Shows the reticle on `target` for one play of the animation.
    void ShowRecticle(ks::Transform* target);

    void Update() override;
};
