/*
 * Sets the soldier's stance from its movement state: walking turns it by its movement and drops
 * the target, standing idle turns it to a target and fires. currentMode remembers the stance last
 * set, so the rotation type is switched only on a change. Joystick input is passed to the movement
 * ability and can take over from a route being followed. Hits and death are passed on as gameplay
 * events.
 */
#include "combat/CharacterKorvaneSoldier.h"

#include "combat/DrawCircleBySprite.h"
#include "level/GameManager.h"
#include "level/GameplayEvent.h"
#include "map/CharacterPathfinder2D.h"
#include "platform/core/GameObject.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterHandleWeapon.h"
#include "platform/framework/CharacterMovement.h"

using Modes = CharacterRotation2D::RotationModes;

void CharacterKorvaneSoldier::PreInitialization() {
    CharacterAbility::PreInitialization();
    if (!drawCircle) drawCircle = gameObject().GetComponent<DrawCircleBySprite>();
}

void CharacterKorvaneSoldier::Initialization() {
    CharacterAbility::Initialization();
    if (!characterRotation) characterRotation = gameObject().GetComponent<CharacterRotation2D>();
    if (!characterHandleWeapon)
        characterHandleWeapon = gameObject().GetComponent<ks::CharacterHandleWeapon>();
}

void CharacterKorvaneSoldier::ProcessAbility() {
    UpdateState();
}

void CharacterKorvaneSoldier::UpdateState() {
    const ks::Character* c = character();
    if (!c) return;
    // States other than Walking and Idle leave stance and target as they are. Both branches rely
    // on the null check above when they use character().
    if (c->movementState == ks::CharacterMovementState::Walking)
        EnterWalking();
    else if (c->movementState == ks::CharacterMovementState::Idle)
        UpdateShooting();
}

void CharacterKorvaneSoldier::EnterWalking() {
    if (currentMode == Modes::MovementDirection) return;
    if (DrawCircleBySprite* ring = drawCircle.Get()) ring->SetActive();
    // Forgetting the target makes the next stop choose a fresh enemy.
    character()->target = nullptr;
    currentMode = Modes::MovementDirection;
    if (CharacterRotation2D* r = characterRotation.Get()) r->SwitchRotationType(Modes::MovementDirection);
}

void CharacterKorvaneSoldier::UpdateShooting() {
    ks::Character* c = character();
    if (DrawCircleBySprite* ring = drawCircle.Get()) ring->SetDeactive();
    GameManager* gm = GameManager::Instance;
    ks::GameObject* target = c->target.Get();
    // A target that is no longer available is dropped here, so this same pass goes on to look for
    // another below.
    if (target && gm && !gm->CheckIfEnemyStillAvailable(&target->transform())) {
        c->target = nullptr;
        target = nullptr;
    }
    if (currentMode != Modes::TargetPosition) {
        currentMode = Modes::TargetPosition;
        if (CharacterRotation2D* r = characterRotation.Get()) r->SwitchRotationType(Modes::TargetPosition);
    }
    if (target && target->activeInHierarchy()) {
        if (ks::CharacterHandleWeapon* h = characterHandleWeapon.Get()) h->ShootStart();
        return;
    }
    ks::Transform* next = gm ? gm->GetAvailableEnemy() : nullptr;
    // Only chooses: firing starts on a later idle pass, once the target is found active. With no
    // enemy available this clears the target.
    c->target = next ? &next->gameObject() : nullptr;
}

void CharacterKorvaneSoldier::SetJoystickInput(ks::Vec2 value) {
    ks::Character* c = character();
    auto* movement = c ? c->FindAbility<ks::CharacterMovement>() : nullptr;
    if (!movement) return;
    // Compares squares to avoid a root: with a threshold of 0.1, input (0.05, 0.05) gives 0.005
    // against 0.01 and is idle.
    const bool idle = value.SqrLength() <= movement->idleThreshold * movement->idleThreshold;
    auto* route = gameObject().GetComponent<CharacterPathfinder2D>();
    const bool onRoute = c->movementType == ks::MovementType::PathFinding && route && route->IsMoving;
    // A resting stick must not write its near-zero input over the movement of a route.
    if (idle && onRoute) return;
    if (!idle && onRoute) {
        c->movementType = ks::MovementType::JoyStick;
        // The player takes over: the route's destination becomes the soldier's own position, so
        // the old goal no longer pulls.
        route->SetNewDestination(transform().position());
    }
    movement->SetMovement(value);
}

void CharacterKorvaneSoldier::OnDeath() {
    StopAbilityStartSfx();
    StopStartFeedbacks();
    // PlayerDeath is raised before GameOver; keep that order for listeners that handle both.
    GameplayEvent::Trigger(GameplayEventType::PlayerDeath);
    GameplayEvent::Trigger(GameplayEventType::GameOver);
}

void CharacterKorvaneSoldier::OnHit() {
    GameplayEvent::Trigger(GameplayEventType::PlayerGetDamage);
}
