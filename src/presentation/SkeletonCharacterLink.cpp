/*
 * Copies the character's condition and movement into the controller once a frame, in a fixed
 * order: death, a running attack, walking, then idle. SetState ignores a repeat of the current
 * state, so asking again every frame doesn't restart an animation.
 */
#include "presentation/SkeletonCharacterLink.h"

#include "platform/core/GameObject.h"
#include "platform/framework/Character.h"
#include "presentation/SkeletonAnimationController.h"

using State = SkeletonAnimationController::SkeletonAnimationState;

void SkeletonCharacterLink::Awake() {
    controller_ = gameObject().GetComponent<SkeletonAnimationController>();
    if (character) return;
    // The search starts at this object itself and takes the nearest character.
    for (ks::Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<ks::Character>()) {
            character = c;
            return;
        }
}

void SkeletonCharacterLink::LateUpdate() {
    SkeletonAnimationController* anim = controller_.Get();
    const ks::Character* c = character.Get();
    if (!anim || !c) return;
    // Tested before the attack check, so death does cut an attack short.
    if (c->conditionState == ks::CharacterCondition::Dead) return anim->SetState(State::DIE, false);
    // An attack runs to its end even when the body moves on: cut short, its shot would be lost.
    const State now = anim->currentState;
    if (now == State::ATTACK) return;
    if (c->movementState == ks::CharacterMovementState::Walking) return anim->SetState(State::WALK, true);
    if (now != State::LOOK) anim->SetState(State::IDLE, true);
}
