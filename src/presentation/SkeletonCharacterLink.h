#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class Character;
}
class SkeletonAnimationController;

// Plays the character's part for its animation controller: WALK while the character walks, IDLE
// while it stands (unless an attack or a look is playing), DIE once it has fallen, and IDLE again
// when it is brought back. Sits on the character's body next to the controller.
class SkeletonCharacterLink : public ks::Behaviour {
public:
    // The character whose state is shown (found among the parents when not set).
    ks::Ref<ks::Character> character;

    void Awake() override;
    // After the abilities have moved the character this frame.
    void LateUpdate() override;

private:
    ks::Ref<SkeletonAnimationController> controller_;
};
