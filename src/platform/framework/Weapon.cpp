/*
 * Runs a weapon's use and reload cycle as a state machine. A press, or a held automatic trigger,
 * enters StartCycle, which leads through BeginUse, AfterUseDelay and FinishUse to Idle or a
 * reload. The timed states share deadline_, so entering one must set it anew; Step compares it
 * with game time on each update. A delay of zero is passed within the same call, so one press can
 * cross several states.
 */
#include "platform/framework/Weapon.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterMovement.h"
#include "platform/framework/Feedbacks.h"
#include "platform/framework/FrameworkEvents.h"

namespace ks {

namespace {
// Deadlines are compared with a little slack so that 0.5 s made of five 0.1 s frames counts as 0.5 s.
constexpr double kTimeEpsilon = 1e-4;
}  // namespace

void Weapon::Start() {
    // Initialization may already have been called by hand; running it again would refill the
    // magazine.
    if (!initialized_) Initialization();
}

void Weapon::Initialization() {
    initialized_ = true;
    currentAmmoLoaded = magazineSize;
    state_ = WeaponState::Idle;
    deadline_ = 0.0;
    emptyAt_ = Now();
    UpdateAmountBullet();
}

void Weapon::WeaponInputStart() {
    // Recorded in every state, so a press made during a delay lets an automatic weapon fire when
    // that delay ends.
    lastPressFrame_ = engine().time().frameCount;
    triggerDown_ = true;
    if (!weaponActive || !isActiveAndEnabled() || state_ != WeaponState::Idle) return;
    StartCycle();
}

void Weapon::WeaponInputStop() {
    triggerDown_ = false;
    if (state_ == WeaponState::DelayBeforeUse && delayBeforeUseReleaseInterruption) {
        // Interrupted lasts until the next Step, so a press before then starts nothing.
        state_ = WeaponState::Interrupted;
        deadline_ = Now();
        SetOwnerMultiplier(false);
    } else if (state_ == WeaponState::DelayBetweenUses && timeBetweenUsesReleaseInterruption &&
               !waitsForReturnToIdle) {
        deadline_ = Now();
        // The trigger flag is already cleared, so FinishUse cannot chain another automatic shot
        // here.
        FinishUse();
    }
}

void Weapon::StartCycle() {
    // Checked before anything else, so an empty weapon neither plays its start feedback nor
    // changes the owner's speed.
    if (magazineBased && currentAmmoLoaded < ammoConsumedPerShot) {
        EnterReloadNeeded();
        return;
    }
    state_ = WeaponState::Start;
    SetOwnerMultiplier(true);
    if (Feedbacks* f = weaponStartFeedback.Get()) f->PlayFeedbacks(transform().position());
    if (delayBeforeUse > 0.0f) {
        state_ = WeaponState::DelayBeforeUse;
        deadline_ = Now() + delayBeforeUse;
        return;
    }
    BeginUse();
}

void Weapon::BeginUse() {
    state_ = WeaponState::Use;
    if (!ShootRequest()) {
        EnterReloadNeeded();
        return;
    }
    // Reset before WeaponUse, so a ReturnToIdle called during the use is remembered and
    // AfterUseDelay need not wait for it.
    returnToIdleRequested_ = false;
    WeaponUse();
    if (state_ != WeaponState::Use) return;  // a hook changed the cycle (disabled the weapon)
    // The reload wait runs from the shot, not from the end of the delay between uses. With both at
    // 1 s, the reload starts as soon as that delay ends. A magazine counts as empty when it cannot
    // pay for the next shot: 1 round left at 2 per shot is empty.
    if (magazineBased && currentAmmoLoaded < ammoConsumedPerShot) emptyAt_ = Now();
    state_ = WeaponState::DelayBetweenUses;
    deadline_ = Now() + timeBetweenUses;
    UpdateCounterBetweenUse();
    if (Due()) AfterUseDelay();
}

bool Weapon::ShootRequest() {
    if (magazineBased) {
        if (currentAmmoLoaded < ammoConsumedPerShot) return false;
        // Taken before the hook runs, so a bar reads the new count.
        currentAmmoLoaded -= ammoConsumedPerShot;
        UpdateAmountBullet();
    }
    if (!useSound.empty()) engine().events().Trigger(SoundRequest{useSound, transform().position()});
    return true;
}

void Weapon::WeaponUse() {
    if (Feedbacks* f = weaponUsedFeedback.Get()) f->PlayFeedbacks(transform().position());
}

void Weapon::AfterUseDelay() {
    // The delay has passed but the use has not been reported over; from here only ReturnToIdle, or
    // disabling the weapon, moves the cycle on.
    if (waitsForReturnToIdle && !returnToIdleRequested_) {
        state_ = WeaponState::WaitingForIdle;
        return;
    }
    FinishUse();
}

void Weapon::FinishUse() {
    if (magazineBased && currentAmmoLoaded < ammoConsumedPerShot) {
        EnterReloadNeeded();
        return;
    }
    state_ = WeaponState::Idle;
    SetOwnerMultiplier(false);
    // The state must be Idle and the multiplier reset before the next cycle begins, as StartCycle
    // sets both again.
    if (triggerMode == TriggerMode::Auto && TriggerHeld()) StartCycle();
}

void Weapon::ReturnToIdle() {
    returnToIdleRequested_ = true;
    if (state_ == WeaponState::WaitingForIdle) FinishUse();
}

void Weapon::EnterReloadNeeded() {
    SetOwnerMultiplier(false);
    if (state_ != WeaponState::ReloadNeeded) state_ = WeaponState::ReloadNeeded;
    if (autoReload && ReloadWaitOver()) StartReload();
}

void Weapon::InitiateReloadWeapon() {
    if (!magazineBased || state_ == WeaponState::Reload || currentAmmoLoaded >= magazineSize) return;
    // A reload cannot cut into a running use; from ReloadNeeded it skips what is left of
    // autoReloadDelay.
    if (state_ != WeaponState::Idle && state_ != WeaponState::ReloadNeeded) return;
    StartReload();
}

void Weapon::StartReload() {
    state_ = WeaponState::Reload;
    deadline_ = Now() + reloadTime;
    if (Feedbacks* f = weaponReloadFeedback.Get()) f->PlayFeedbacks(transform().position());
    UpdateReloading();
    if (Due()) FinishReload();
}

void Weapon::FinishReload() {
    // Sets the count rather than adding to it, so leftover rounds do not raise it above
    // magazineSize.
    currentAmmoLoaded = magazineSize;
    UpdateAmountBullet();
    state_ = WeaponState::Idle;
    if (triggerMode == TriggerMode::Auto && TriggerHeld()) StartCycle();
}

bool Weapon::TriggerHeld() const {
    // A press counts for its own frame and the next: pressed in frame 100, it holds in 100 and 101
    // but not in 102. The spare frame covers a weapon that updates before the press arrives, and a
    // caller that stops pressing without a release lets the trigger lapse.
    return triggerDown_ && lastPressFrame_ >= engine().time().frameCount - 1;
}

double Weapon::Now() const {
    return engine().time().time;
}

bool Weapon::Due() const {
    return Now() + kTimeEpsilon >= deadline_;
}

bool Weapon::ReloadWaitOver() const {
    return Now() + kTimeEpsilon >= emptyAt_ + autoReloadDelay;
}

float Weapon::counter() const {
    const bool timed = state_ == WeaponState::DelayBeforeUse || state_ == WeaponState::DelayBetweenUses ||
                       state_ == WeaponState::Reload;
    // Clamped because the deadline may already have passed when this is read.
    return timed ? static_cast<float>(std::max(0.0, deadline_ - Now())) : 0.0f;
}

// Delays are deadlines in game time, so the result does not depend on whether the trigger is pressed
// before or after this update in a frame.
void Weapon::Update() {
    Step();
}

void Weapon::Step() {
    switch (state_) {
        case WeaponState::DelayBeforeUse:
            if (Due()) BeginUse();
            break;
        case WeaponState::DelayBetweenUses:
            UpdateCounterBetweenUse();
            if (Due()) AfterUseDelay();
            break;
        case WeaponState::ReloadNeeded:
            if (autoReload && ReloadWaitOver()) StartReload();
            break;
        case WeaponState::Reload:
            UpdateReloading();
            if (Due()) FinishReload();
            break;
        case WeaponState::Interrupted:
            state_ = WeaponState::Idle;
            break;
        default:
            break;
    }
}

void Weapon::SetOwnerMultiplier(bool inUse) {
    Character* c = owner.Get();
    // A multiplier of 1 leaves the owner's movement value untouched.
    if (!c || movementMultiplier == 1.0f) return;
    if (auto* m = c->FindAbility<CharacterMovement>())
        m->movementSpeedMultiplier = inUse ? movementMultiplier : 1.0f;
}

void Weapon::OnDisable() {
    // A reload cut short loads nothing and begins again with its full time. Any use in progress is
    // dropped to Idle, which is how BeginUse notices that a hook disabled the weapon.
    if (state_ == WeaponState::Reload)
        state_ = WeaponState::ReloadNeeded;
    else if (state_ != WeaponState::ReloadNeeded)
        state_ = WeaponState::Idle;
    triggerDown_ = false;
    SetOwnerMultiplier(false);
}

}  // namespace ks
