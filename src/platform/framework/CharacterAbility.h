#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {

class Character;
class CharacterController2D;
class Feedbacks;
class GameObject;
class Health;

// Base of everything a character can do. The character drives it: PreInitialization at Awake,
// Initialization when the character starts, then each frame (while the character can act and the
// game runs) EarlyProcessAbility, ProcessAbility and LateProcessAbility, in the order the abilities
// were added. A disabled or not permitted ability is skipped. Abilities sit on the character's object.
class CharacterAbility : public Behaviour {
public:
    // False turns the ability off without disabling the component.
    bool permitted = true;
    // Played by PlayAbilityStartFeedbacks (may be null).
    Ref<Feedbacks> abilityStartFeedbacks;
    // Sound name requested by PlayAbilityStartSfx (empty: none).
    std::string abilityStartSfx;

    // Whether the character steps this ability now.
    bool IsActiveAbility() const { return permitted && isActiveAndEnabled(); }

    // Once, when the component wakes; finds the character and its parts. Call the base first.
    virtual void PreInitialization();
    // Once, when the character starts (after every ability's PreInitialization). Call the base first.
    virtual void Initialization();
    virtual void EarlyProcessAbility() {}
    // The ability's frame step.
    virtual void ProcessAbility() {}
    // After every ability's ProcessAbility.
    virtual void LateProcessAbility() {}
    // The character's health reached zero (during its death step).
    virtual void OnDeath() {}
    // The character took a hit.
    virtual void OnHit() {}
    // The character was respawned.
    virtual void OnRespawn() {}

    void PlayAbilityStartFeedbacks();
    void StopStartFeedbacks();
    void PlayAbilityStartSfx();
    void StopAbilityStartSfx();

    Character* character() const { return character_.Get(); }
    Health* health() const;
    CharacterController2D* controller() const;
    bool initialized() const { return initialized_; }

    void Awake() override;
    void OnDestroy() override;

private:
    friend class Character;
    Ref<Character> character_;
    bool initialized_ = false;
};

}  // namespace ks
