#pragma once
#include "platform/framework/Weapon.h"

namespace ks {

// A weapon whose use lasts as long as its owner's attack animation: after the delay between uses it
// waits in WaitingForIdle until ReturnToIdle is called (when the animation completes). The shot
// itself is spawned by the game from the animation's event.
class AnimationEventWeapon : public Weapon {
public:
    AnimationEventWeapon() { waitsForReturnToIdle = true; }
};

}  // namespace ks
