#pragma once
#include "level/ObjectPoolManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ListenerList.h"
#include "platform/core/Ref.h"

namespace ks {
class Character;
class GameObject;
class Health;
}  // namespace ks

// A ninja's skill: it alternates a visible phase of TimeOut seconds with a phase of its own (hidden,
// disguised, vanished, walking through walls). The ninja's brain action (AIActionNinja) forwards its
// hooks here. A skill that borrows a pooled object (a cover, a trail) holds exactly one: it takes
// it at OnInit and on every enable after, and gives it back once (deactivated, stored, forgotten) on
// disable, destruction or death, whichever comes first.
class NinjaSkill_base : public ks::Behaviour {
public:
    // Length of the visible phase, seconds.
    float TimeOut = 5.0f;
    // Seconds left in the current phase.
    float CountDownTimer = 0.0f;

    // The player may pick this ninja as a target.
    bool IsCanBeTarget() const { return isCanBeTarget_; }
    // OnInit has run.
    bool initialized() const { return initialized_; }

    // Once, from the brain action's initialisation: the base listens to the health's death.
    virtual void OnInit();
    virtual void OnPerformAction() {}
    virtual void OnEnterState() {}
    virtual void OnExitState() {}
    // The character died (once per life).
    virtual void OnDeath() {}
    // The character took a hit (while the skill is set up and in play).
    virtual void OnGotHit() {}

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Takes the skill's pooled object (called at OnInit and on enable; holds one at most).
    virtual void TakePooled() {}
    // Gives the pooled object back (a no-op when none is held).
    virtual void ReturnPooled() {}

    // Gives `held` back to `pool` once: deactivated, stored, forgotten. Without a pool (the level is
    // gone) it is only forgotten.
    static void ReturnOnce(ks::Ref<ks::GameObject>& held, ObjectPooling<ks::GameObject>* pool);
    // The level's pools, or null outside a level.
    static ObjectPoolManager* Pools();
    // A puff of smoke at the ninja.
    void ShowSmoke();
    // The character on this object (null when absent).
    ks::Character* OwnCharacter() const;
    // Shows or hides the character's body.
    void SetModelVisible(bool visible);

    // Sets whether the player may target the ninja; the enemy's brain carries it to the target choice.
    void SetCanBeTarget(bool can);

private:
    void ListenForHits(bool on);

    bool isCanBeTarget_ = true;
    ks::Ref<ks::Health> health_;
    ks::ListenerList<>::Id deathListener_ = 0;
    ks::ListenerList<int, ks::GameObject*>::Id hitListener_ = 0;
    bool initialized_ = false;
};
