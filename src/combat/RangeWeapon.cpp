/*
 * Turns a use of the weapon into pooled projectiles set up from the owner's stats. WeaponUse
 * starts the attack animation and leaves the firing to Atk_Event, or fires at once when no
 * animation started; both ways lead through FireOnce to SpawnProjectile. That method configures
 * the shot, lets PrepareProjectile add to it, activates it and aims it last. The bar methods only
 * pass ammunition and timers on for display.
 */
#include "combat/RangeWeapon.h"

#include "combat/Projectile.h"
#include "combat/ProjectileDamageOnTouch.h"
#include "data/catalogue/NameSound.h"
#include "level/CharacterStat.h"
#include "level/GameManager.h"
#include "level/ObjectPoolManager.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/Engine.h"
#include "platform/framework/Character.h"
#include "platform/framework/Health.h"
#include "platform/framework/HealthBarTarget.h"
#include "presentation/SkeletonAnimationController.h"

namespace {
constexpr int kBarTimer = 1;
constexpr int kBarAmmo = 2;
}  // namespace

// Null without an owner or without stats; Initialization then keeps the weapon's own values.
const CharacterStat* RangeWeapon::OwnerStat() const {
    ks::Character* c = owner.Get();
    return c ? c->GetStats<CharacterStat>() : nullptr;
}

void RangeWeapon::Initialization() {
    if (const CharacterStat* stat = OwnerStat()) {
        magazineSize = stat->amountOfBullet;
        timeBetweenUses = stat->shootSpeed;
        reloadTime = stat->reloadSpeed;
        useSound = GetSoundRequestName(stat->attackSound);
    }
    // The owner's health bar also shows the gun's state.
    if (ks::Character* c = owner.Get())
        if (ks::Health* h = c->health(); h && dynamic_cast<ks::HealthBarTarget*>(h->healthBar()))
            reloadStateBar = h->healthBar();
    // Comes last because the base class fills the magazine, which needs the magazineSize taken
    // from the stats above.
    AnimationEventWeapon::Initialization();
}

bool RangeWeapon::GetHeadShot() {
    const CharacterStat* stat = OwnerStat();
    if (!stat) return false;
    // The integer Range leaves out its upper bound, so the roll is 1 to 100. An hsPercent of 25
    // succeeds on 25 of the 100 values, 0 on none and 100 on all of them.
    return stat->hsPercent >= static_cast<float>(engine().random().Range(1, 101));
}

void RangeWeapon::WeaponUse() {
    AnimationEventWeapon::WeaponUse();
    if (PlayAttackAnimation()) return;
    // Nothing will send the attack event or end the use, so the shot leaves now.
    FireOnce();
    ReturnToIdle();
}

// The result tells WeaponUse who fires: true means the animation's event will, false means it must
// fire itself. That is why the track entry is checked after SetState instead of assuming the
// animation started.
bool RangeWeapon::PlayAttackAnimation() {
    ks::Character* c = owner.Get();
    auto* anim = c ? c->gameObject().GetComponentInChildren<SkeletonAnimationController>(true) : nullptr;
    if (!anim || !anim->skeletonAnimation || anim->attackAnim.empty()) return false;
    if (!anim->IsUseAnimEvent && transform().parent())
        anim->IsUseAnimEvent = &transform().parent()->gameObject();
    using State = SkeletonAnimationController::SkeletonAnimationState;
    anim->SetState(State::ATTACK, false);
    return anim->Atk_entry != nullptr;
}

// Each "attack" event fires a full set, so an animation with two such events shoots twice per use.
void RangeWeapon::Atk_Event(const ks::AnimationEvent& e) {
    if (e.name != "attack") return;
    FireOnce();
}

void RangeWeapon::SetProjectileSpawnTransform(ks::Transform* muzzle) {
    _projectileSpawnTransform = muzzle ? &muzzle->gameObject() : nullptr;
}

void RangeWeapon::FireOnce() {
    // Zero or a negative count fires nothing.
    const int total = ProjectilesPerShot;
    for (int i = 0; i < total; ++i) SpawnProjectile(SpawnPosition, i, total);
}

Projectile* RangeWeapon::SpawnProjectile(ks::Vec2 position, int index, int total) {
    ObjectPoolManager* pools = pool.Get();
    if (!pools && GameManager::Instance) pools = GameManager::Instance->objectPoolManager.Get();
    ks::GameObject* made = pools ? pools->GetPoolBullet(indexBulletSpawn) : nullptr;
    Projectile* shot = made ? made->GetComponent<Projectile>() : nullptr;
    if (!shot) return nullptr;
    // The offset is the weapon's own: a weapon without a muzzle fires from where it is.
    ks::Vec2 start = transform().TransformPoint(position);
    if (ks::GameObject* muzzle = _projectileSpawnTransform.Get()) start = muzzle->transform().position();
    made->transform().SetPosition(start);
    shot->pool = pools;
    shot->indexBullet = indexBulletSpawn;
    shot->SetWeapon(this);
    shot->SetOwner(owner ? &owner->gameObject() : nullptr);
    if (const CharacterStat* stat = OwnerStat()) {
        shot->SetSpeed(static_cast<float>(stat->bulletSpeed));
        if (ProjectileDamageOnTouch* d = shot->damageOnTouch()) {
            d->damageCaused = stat->gunDamage;
            // Rolled for each projectile, so one fan can mix head shots and ordinary hits.
            d->isHeadShot = GetHeadShot();
            d->percentAmorPenetration = stat->percentAmorPenetration;
        }
    }
    // Position and speed are already set here because ProjectileBoom::SetTarget measures from the
    // current position and derives its scale rate from Speed.
    PrepareProjectile(*shot);
    // Activation runs the shot's OnEnable, which restores the speed given by SetSpeed and leaves
    // Direction alone, so aiming can follow it.
    made->SetActive(true);
    const float spread = SpreadFor(index, total);
    _randomSpreadDirection = spread;
    // Read before the weapon may be turned below, so the shot's rotation is the weapon's angle
    // without this projectile's spread; the spread goes into the direction only.
    const float rotation = transform().rotation();
    shot->SetDirection(transform().right().Rotated(spread), rotation);
    if (RotateWeaponOnSpread) transform().SetRotation(rotation + spread);
    return shot;
}

// The even fan runs from -Spread to +Spread: with Spread 10 and three projectiles, t is 0, 0.5 and
// 1, giving -10, 0 and 10 degrees. A single projectile goes straight, which also avoids dividing
// by total - 1 = 0. The random case ignores index and total.
float RangeWeapon::SpreadFor(int index, int total) {
    if (RandomSpread) return engine().random().Range(-Spread, Spread);
    if (total <= 1) return 0.0f;
    const float t = static_cast<float>(index) / static_cast<float>(total - 1);
    return -Spread + t * (2.0f * Spread);
}

// Does nothing when the bar is absent or is not a HealthBarTarget, so the callers need no check of
// their own.
void RangeWeapon::ShowBar(int index, float current, float maximum) {
    if (auto* bar = dynamic_cast<ks::HealthBarTarget*>(reloadStateBar.Get()))
        bar->UpdateBar(index, current, 0.0f, maximum, true);
}

void RangeWeapon::UpdateAmountBullet() {
    ShowBar(kBarAmmo, static_cast<float>(currentAmmoLoaded), static_cast<float>(magazineSize));
}

void RangeWeapon::UpdateCounterBetweenUse() {
    ShowBar(kBarTimer, counter(), timeBetweenUses);
}

// Writes the same bar as UpdateCounterBetweenUse but measures against reloadTime, so the later
// call decides what is shown.
void RangeWeapon::UpdateReloading() {
    ShowBar(kBarTimer, counter(), reloadTime);
}
