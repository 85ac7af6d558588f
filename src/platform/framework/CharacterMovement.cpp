/*
 * Converts the stored movement input into a controller velocity each frame and keeps the walking
 * or idle state in step with it. The input comes from SetMovement or, for a joystick player with
 * input authority, from the input manager, which overwrites the stored value.
 */
#include "platform/framework/CharacterMovement.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterController2D.h"
#include "platform/framework/InputManager.h"

namespace ks {

void CharacterMovement::Initialization() {
    CharacterAbility::Initialization();
    // Any movementSpeed set before the character starts is replaced by walkSpeed here.
    movementSpeed = walkSpeed;
}

void CharacterMovement::SetMovement(Vec2 value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) value = {};
    movementInput_ = value;
}

void CharacterMovement::SetWalkSpeed(float speed) {
    walkSpeed = speed;
    movementSpeed = speed;
}

void CharacterMovement::SetWalking() {
    Character* c = character();
    if (c && c->movementState != CharacterMovementState::Dashing)
        c->movementState = CharacterMovementState::Walking;
}

void CharacterMovement::SetIdle() {
    Character* c = character();
    if (c && c->movementState != CharacterMovementState::Dashing)
        c->movementState = CharacterMovementState::Idle;
}

void CharacterMovement::ProcessAbility() {
    Character* c = character();
    // A dash moves the body itself, so neither the velocity nor the state is touched until it
    // ends.
    if (!c || c->movementState == CharacterMovementState::Dashing) return;
    if (readInput && c->characterType == CharacterType::Player && c->movementType == MovementType::JoyStick) {
        if (InputManager* in = InputManager::Find(gameObject().scene(), c->playerID))
            movementInput_ = in->primaryMovement();
    }
    Vec2 input = movementInput_;
    // Diagonal input is no faster: (1, 1) becomes about (0.71, 0.71). Shorter input keeps its
    // length, so a half-tilted stick walks at half speed.
    if (input.SqrLength() > 1.0f) input = input.Normalized();
    const bool moving = input.Length() > idleThreshold;
    if (CharacterController2D* ctrl = controller())
        ctrl->SetMovement(moving ? input * (movementSpeed * movementSpeedMultiplier) : Vec2{});
    if (moving)
        SetWalking();
    else
        SetIdle();
}

void CharacterMovement::OnDeath() {
    movementInput_ = {};
    // A dead character no longer steps its abilities, so the last velocity would otherwise carry
    // on.
    if (CharacterController2D* ctrl = controller()) ctrl->Stop();
}

void CharacterMovement::OnRespawn() {
    movementInput_ = {};
}

void CharacterMovement::OnDisable() {
    // The stored input survives, so movement can resume once the ability is enabled again.
    if (CharacterController2D* ctrl = controller()) ctrl->SetMovement({});
}

}  // namespace ks
