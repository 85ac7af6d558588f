#pragma once
#include "platform/core/Ref.h"
#include "platform/framework/AIAction.h"

class CharacterRotation2D;
namespace ks {
class CharacterHandleWeapon;
}

// Attack from where the enemy stands: it stops, turns to its target (the player when the brain has
// none) and holds the trigger while it faces it. The first shot waits ReactionTime seconds after the
// state is entered, so that a player who walks into a cone has a moment to step out of it.
class AIActionShoot : public ks::AIAction {
public:
    // Seconds between entering the state and the first shot.
    float ReactionTime = 0.4f;

    void Initialization() override;
    void OnEnterState() override;
    // Fires while facing (and after the reaction time), releases the trigger otherwise.
    void PerformAction() override;
    void OnExitState() override;

    // Whether the trigger is held now.
    bool IsShooting() const { return shooting_; }

private:
    void SetTrigger(bool down);

    ks::Ref<CharacterRotation2D> rotation_;
    ks::Ref<ks::CharacterHandleWeapon> weapon_;
    float timeInState_ = 0.0f;
    bool shooting_ = false;
};
