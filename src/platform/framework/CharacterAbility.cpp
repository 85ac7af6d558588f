/*
 * Ties an ability to the character that drives it and gives derived abilities short ways to reach
 * its health, controller, feedbacks and start sound. Waking finds the character and registers with
 * it, and destruction takes the ability off that list again. The health and controller lookups go
 * through the stored reference, so both give null when there is no character.
 */
#include "platform/framework/CharacterAbility.h"

#include "platform/core/Engine.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterController2D.h"
#include "platform/framework/Feedbacks.h"
#include "platform/framework/FrameworkEvents.h"
#include "platform/framework/Health.h"

namespace ks {

void CharacterAbility::Awake() {
    PreInitialization();
}

void CharacterAbility::PreInitialization() {
    Character* c = gameObject().GetComponent<Character>();
    // An ability placed on a child object falls back to a character higher up the hierarchy.
    if (!c) c = gameObject().GetComponentInParent<Character>();
    character_.Reset(c);
    if (c) c->AddAbility(this);
}

void CharacterAbility::Initialization() {}

void CharacterAbility::OnDestroy() {
    // The character keeps plain pointers to its abilities, so one left registered would be stepped
    // after its destruction.
    if (Character* c = character_.Get()) c->RemoveAbility(this);
}

Health* CharacterAbility::health() const {
    Character* c = character();
    return c ? c->health() : nullptr;
}

CharacterController2D* CharacterAbility::controller() const {
    Character* c = character();
    return c ? c->controller() : nullptr;
}

void CharacterAbility::PlayAbilityStartFeedbacks() {
    if (Feedbacks* f = abilityStartFeedbacks.Get()) f->PlayFeedbacks(transform().position());
}

void CharacterAbility::StopStartFeedbacks() {
    if (Feedbacks* f = abilityStartFeedbacks.Get()) f->StopFeedbacks();
}

void CharacterAbility::PlayAbilityStartSfx() {
    if (!abilityStartSfx.empty())
        engine().events().Trigger(SoundRequest{abilityStartSfx, transform().position()});
}

void CharacterAbility::StopAbilityStartSfx() {
    if (!abilityStartSfx.empty())
        engine().events().Trigger(SoundRequest{abilityStartSfx, transform().position(), true});
}

}  // namespace ks
