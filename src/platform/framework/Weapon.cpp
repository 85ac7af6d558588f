#include "platform/framework/Weapon.h"

#include "platform/core/Engine.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterMovement.h"
#include "platform/framework/Feedbacks.h"
#include "platform/framework/FrameworkEvents.h"

namespace ks {

namespace {
// Timers are compared with a little slack so that 0.5 s made of five 0.1 s frames counts as 0.5 s.
constexpr float kTimeEpsilon = 1e-4f;
}  // namespace

void Weapon::Start() {
    if (!initialized_) Initialization();
}

void Weapon::Initialization() {
    initialized_ = true;
    currentAmmoLoaded = magazineSize;
    state_ = WeaponState::Idle;
    counter_ = 0.0f;
    emptySince_ = 0.0f;
    UpdateAmountBullet();
}

void Weapon::WeaponInputStart() {
    lastPressFrame_ = engine().time().frameCount;
    triggerDown_ = true;
    if (!weaponActive || !isActiveAndEnabled() || state_ != WeaponState::Idle) return;
    StartCycle();
}

void Weapon::WeaponInputStop() {
    triggerDown_ = false;
    if (state_ == WeaponState::DelayBeforeUse && delayBeforeUseReleaseInterruption) {
        state_ = WeaponState::Interrupted;
        counter_ = 0.0f;
        SetOwnerMultiplier(false);
    } else if (state_ == WeaponState::DelayBetweenUses && timeBetweenUsesReleaseInterruption &&
               !waitsForReturnToIdle) {
        counter_ = 0.0f;
        FinishUse();
    }
}

void Weapon::StartCycle() {
    if (magazineBased && currentAmmoLoaded < ammoConsumedPerShot) {
        EnterReloadNeeded();
        return;
    }
    state_ = WeaponState::Start;
    SetOwnerMultiplier(true);
    if (Feedbacks* f = weaponStartFeedback.Get()) f->PlayFeedbacks(transform().position());
    if (delayBeforeUse > 0.0f) {
        state_ = WeaponState::DelayBeforeUse;
        counter_ = delayBeforeUse;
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
    returnToIdleRequested_ = false;
    WeaponUse();
    if (state_ != WeaponState::Use) return;  // a hook changed the cycle (disabled the weapon)
    if (magazineBased && currentAmmoLoaded < ammoConsumedPerShot) emptySince_ = 0.0f;
    state_ = WeaponState::DelayBetweenUses;
    counter_ = timeBetweenUses;
    UpdateCounterBetweenUse();
    if (counter_ <= kTimeEpsilon) AfterUseDelay();
}

bool Weapon::ShootRequest() {
    if (magazineBased) {
        if (currentAmmoLoaded < ammoConsumedPerShot) return false;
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
    counter_ = 0.0f;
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
    if (triggerMode == TriggerMode::Auto && TriggerHeld()) StartCycle();
}

void Weapon::ReturnToIdle() {
    returnToIdleRequested_ = true;
    if (state_ == WeaponState::WaitingForIdle) FinishUse();
}

void Weapon::EnterReloadNeeded() {
    SetOwnerMultiplier(false);
    if (state_ != WeaponState::ReloadNeeded) state_ = WeaponState::ReloadNeeded;
    if (autoReload && emptySince_ + kTimeEpsilon >= autoReloadDelay) StartReload();
}

void Weapon::InitiateReloadWeapon() {
    if (!magazineBased || state_ == WeaponState::Reload || currentAmmoLoaded >= magazineSize) return;
    if (state_ != WeaponState::Idle && state_ != WeaponState::ReloadNeeded) return;
    StartReload();
}

void Weapon::StartReload() {
    state_ = WeaponState::Reload;
    counter_ = reloadTime;
    if (Feedbacks* f = weaponReloadFeedback.Get()) f->PlayFeedbacks(transform().position());
    UpdateReloading();
    if (counter_ <= kTimeEpsilon) FinishReload();
}

void Weapon::FinishReload() {
    counter_ = 0.0f;
    currentAmmoLoaded = magazineSize;
    UpdateAmountBullet();
    state_ = WeaponState::Idle;
    if (triggerMode == TriggerMode::Auto && TriggerHeld()) StartCycle();
}

bool Weapon::TriggerHeld() const {
    return triggerDown_ && lastPressFrame_ >= engine().time().frameCount - 1;
}

void Weapon::Update() {
    Step(engine().time().deltaTime);
}

void Weapon::Step(float dt) {
    if (magazineBased && currentAmmoLoaded < ammoConsumedPerShot) emptySince_ += dt;
    switch (state_) {
        case WeaponState::DelayBeforeUse:
            counter_ -= dt;
            if (counter_ <= kTimeEpsilon) BeginUse();
            break;
        case WeaponState::DelayBetweenUses:
            counter_ -= dt;
            UpdateCounterBetweenUse();
            if (counter_ <= kTimeEpsilon) AfterUseDelay();
            break;
        case WeaponState::ReloadNeeded:
            if (autoReload && emptySince_ + kTimeEpsilon >= autoReloadDelay) StartReload();
            break;
        case WeaponState::Reload:
            counter_ -= dt;
            UpdateReloading();
            if (counter_ <= kTimeEpsilon) FinishReload();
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
    if (!c || movementMultiplier == 1.0f) return;
    if (auto* m = c->FindAbility<CharacterMovement>())
        m->movementSpeedMultiplier = inUse ? movementMultiplier : 1.0f;
}

void Weapon::OnDisable() {
    if (state_ == WeaponState::Reload)
        state_ = WeaponState::ReloadNeeded;
    else if (state_ != WeaponState::ReloadNeeded)
        state_ = WeaponState::Idle;
    counter_ = 0.0f;
    triggerDown_ = false;
    SetOwnerMultiplier(false);
}

}  // namespace ks
