#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {

class Character;
class Feedbacks;

// A weapon's place in its cycle: Idle -> Start -> DelayBeforeUse -> Use -> DelayBetweenUses -> Idle,
// with ReloadNeeded -> Reload -> Idle when the magazine is empty, Interrupted when the trigger is
// released during a delay, and WaitingForIdle for weapons that are told when their use has ended.
enum class WeaponState {
    Idle,
    Start,
    DelayBeforeUse,
    Use,
    DelayBetweenUses,
    WaitingForIdle,
    ReloadNeeded,
    Reload,
    Interrupted,
};

// Automatic weapons fire again at once while the trigger is held; semi-automatic ones once per press.
enum class TriggerMode { SemiAuto, Auto };

// The weapon cycle. WeaponInputStart (the handle-weapon ability's shoot start) starts a use from
// Idle and is harmless in every other state, so callers may press it every frame. Each use requests
// a shot (ammunition and the use sound), then runs WeaponUse. Delays are deadlines in game time,
// checked in the weapon's Update; a start pressed in the frame a delay ends is honoured in that frame,
// whatever the order of the updates. The automatic reload waits autoReloadDelay from the shot that
// emptied the magazine, then takes reloadTime. The hooks UpdateAmountBullet, UpdateCounterBetweenUse and
// UpdateReloading let bars follow the cycle.
class Weapon : public Behaviour {
public:
    // The character holding the weapon (set by the handle-weapon ability).
    Ref<Character> owner;
    bool weaponActive = true;
    TriggerMode triggerMode = TriggerMode::Auto;
    float delayBeforeUse = 0.0f;
    // Releasing the trigger during the delay before use cancels the use.
    bool delayBeforeUseReleaseInterruption = true;
    float timeBetweenUses = 1.0f;
    // Releasing the trigger during the delay between uses ends the delay early.
    bool timeBetweenUsesReleaseInterruption = true;
    bool magazineBased = true;
    int magazineSize = 30;
    int currentAmmoLoaded = 30;
    int ammoConsumedPerShot = 1;
    // An empty magazine reloads by itself, `autoReloadDelay` seconds after it ran empty.
    bool autoReload = true;
    float autoReloadDelay = 1.0f;
    float reloadTime = 2.0f;
    // Multiplies the owner's movement speed while the weapon is in use.
    float movementMultiplier = 1.0f;
    // Requested when a shot leaves (empty: silent).
    std::string useSound;
    // Played at the matching moments of the cycle (may be null).
    Ref<Feedbacks> weaponStartFeedback;
    Ref<Feedbacks> weaponUsedFeedback;
    Ref<Feedbacks> weaponReloadFeedback;

    WeaponState currentState() const { return state_; }
    // Fills the magazine and returns to Idle. Subclasses that read the owner's values set them first.
    virtual void Initialization();
    // The trigger is pressed (see above).
    void WeaponInputStart();
    // The trigger is released: interrupts a delay where the flags say so.
    void WeaponInputStop();
    // Starts a reload now unless the magazine is full or a reload runs.
    void InitiateReloadWeapon();
    // Tells a weapon in WaitingForIdle that its use has ended (animation-driven weapons).
    void ReturnToIdle();
    // Seconds left of the current delay or reload (0 otherwise).
    float counter() const;

    void Start() override;
    void Update() override;
    void OnDisable() override;

protected:
    // The use itself: plays weaponUsedFeedback. Projectile weapons spawn here.
    virtual void WeaponUse();
    // Takes the ammunition and requests the sound; false when the magazine cannot pay.
    virtual bool ShootRequest();
    // Bar hooks; empty by default.
    virtual void UpdateAmountBullet() {}
    virtual void UpdateCounterBetweenUse() {}
    virtual void UpdateReloading() {}
    // True for weapons whose use ends when ReturnToIdle is called.
    bool waitsForReturnToIdle = false;

private:
    void Step();
    double Now() const;
    bool Due() const;
    bool ReloadWaitOver() const;
    void StartCycle();
    void BeginUse();
    void FinishUse();
    void StartReload();
    void AfterUseDelay();
    void EnterReloadNeeded();
    void FinishReload();
    bool TriggerHeld() const;
    void SetOwnerMultiplier(bool inUse);

    WeaponState state_ = WeaponState::Idle;
    double deadline_ = 0.0;
    double emptyAt_ = 0.0;
    long long lastPressFrame_ = -10;
    bool triggerDown_ = false;
    bool returnToIdleRequested_ = false;
    bool initialized_ = false;
};

}  // namespace ks
