/*
 * Stops an enemy, turns it to its target and holds the weapon's trigger while it is ready to fire.
 * Initialization caches the rotation and weapon, OnEnterState restarts the clock that
 * PerformAction advances, and OnExitState lets go and ends the alert light. Trigger changes go
 * through SetTrigger, which keeps shooting_ in step with what the weapon was told.
 */
#include "ai/AIActionShoot.h"

#include "ai/EnemyLight.h"
#include "ai/EnemySight.h"
#include "combat/CharacterRotation2D.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterHandleWeapon.h"
#include "platform/framework/CharacterMovement.h"

void AIActionShoot::Initialization() {
    rotation_ = gameObject().GetComponent<CharacterRotation2D>();
    weapon_ = gameObject().GetComponent<ks::CharacterHandleWeapon>();
}

void AIActionShoot::OnEnterState() {
    timeInState_ = 0.0f;
    SetTrigger(false);
    if (auto* c = gameObject().GetComponent<ks::Character>()) c->movementType = ks::MovementType::JoyStick;
    if (auto* m = gameObject().GetComponent<ks::CharacterMovement>()) m->SetMovement({0.0f, 0.0f});
    if (CharacterRotation2D* r = rotation_.Get())
        r->SwitchRotationType(CharacterRotation2D::RotationModes::TargetPosition);
    EnemyLight::SetAlert(gameObject(), true);
}

void AIActionShoot::PerformAction() {
    timeInState_ += engine().time().deltaTime;
    const CharacterRotation2D* r = rotation_.Get();
    const ks::Character* c = gameObject().GetComponent<ks::Character>();
    // With ReactionTime 0.4 and frames of 0.25 s, the first pass (0.25) waits and the second (0.5)
    // may fire. An enemy without a rotation component never becomes ready; one without a Character
    // only skips the CanAct test.
    const bool ready =
        r && r->IsFacing() && timeInState_ >= ReactionTime && EnemySight::Player() && (!c || c->CanAct());
    // Not pressing is enough to hold fire: the weapon lets go of a trigger not pressed this frame, and
    // a release in the middle of a shot would cut its animation short.
    if (ready) SetTrigger(true);
}

void AIActionShoot::OnExitState() {
    SetTrigger(false);
    EnemyLight::SetAlert(gameObject(), false);
}

void AIActionShoot::SetTrigger(bool down) {
    ks::CharacterHandleWeapon* w = weapon_.Get();
    if (!w) return;
    // A press is repeated on every ready frame, but a release is sent only if the trigger was
    // held, so SetTrigger(false) on an idle weapon does nothing.
    if (down)
        w->ShootStart();
    else if (shooting_)
        w->ShootStop();
    shooting_ = down;
}
