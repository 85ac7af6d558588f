#pragma once
#include "platform/core/Vec2.h"
#include "platform/framework/CharacterAbility.h"

namespace ks {

// Walks the character: the movement input (from SetMovement, or from the player's input manager when
// the ability has input authority) times the movement speed goes to the controller, and the
// character's movement state becomes Walking while there is input and Idle when there is none.
class CharacterMovement : public CharacterAbility {
public:
    // The normal walking speed, world units per second (the game's stats set it).
    float walkSpeed = 3.0f;
    // The speed used now: walkSpeed unless an action sets another (chase speed-up).
    float movementSpeed = 3.0f;
    // Multiplies the speed (weapons, slowing ground).
    float movementSpeedMultiplier = 1.0f;
    // Input shorter than this counts as none.
    float idleThreshold = 0.05f;
    // True: a player character reads its input manager each frame. False: only SetMovement counts
    // (script- or path-driven movement).
    bool readInput = true;

    // The movement input, each axis in [-1, 1]; zero stops.
    void SetMovement(Vec2 value);
    void SetHorizontalMovement(float x) { movementInput_.x = x; }
    void SetVerticalMovement(float y) { movementInput_.y = y; }
    Vec2 movementInput() const { return movementInput_; }
    // Sets walkSpeed and movementSpeed together.
    void SetWalkSpeed(float speed);
    // movementSpeed back to walkSpeed.
    void ResetSpeed() { movementSpeed = walkSpeed; }
    // Gives or takes input authority (see readInput).
    void SetInputAuthority(bool fromInput) { readInput = fromInput; }
    // Writes the movement state directly (unless dashing).
    void SetWalking();
    void SetIdle();

    void Initialization() override;
    void ProcessAbility() override;
    void OnDeath() override;
    void OnRespawn() override;
    void OnDisable() override;

private:
    Vec2 movementInput_;
};

}  // namespace ks
