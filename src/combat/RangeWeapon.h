#pragma once
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/framework/AnimationEventWeapon.h"
#include "presentation/AtkEventReceiver.h"

namespace ks {
class Behaviour;
class GameObject;
class Transform;
}  // namespace ks
class ObjectPoolManager;
class Projectile;
struct CharacterStat;

// A gun of the player or of an enemy. Its timing, magazine and damage come from the owner's stats;
// a use plays the owner's attack animation and the shot leaves at that animation's "attack" event,
// with projectiles from the level's pools. An owner without an attack animation fires at once.
class RangeWeapon : public ks::AnimationEventWeapon, public AtkEventReceiver {
public:
    int ProjectilesPerShot = 1;
    // Half-width of the spread, degrees about the screen axis.
    float Spread = 0.0f;
    // Also turn the weapon by each projectile's spread.
    bool RotateWeaponOnSpread = false;
    // Random spread in [-Spread, Spread] instead of an even fan.
    bool RandomSpread = true;
    // Where shots start, in the weapon's own space, when there is no muzzle.
    ks::Vec2 SpawnPosition;
    // Spread of the last projectile, degrees.
    float _randomSpreadDirection = 0.0f;
    // The muzzle's object; when set, projectiles start at its position.
    ks::Ref<ks::GameObject> _projectileSpawnTransform;
    // Shows ammunition (bar 2), the delay between shots and the reload (bar 1); may be absent.
    ks::Ref<ks::Behaviour> reloadStateBar;
    // Which pooled projectile kind this weapon fires.
    int indexBulletSpawn = 0;
    // The pools to take shots from; null uses the running level's.
    ks::Ref<ObjectPoolManager> pool;

    // Takes magazine, fire interval and reload time from the owner's stats, then fills the magazine.
    void Initialization() override;
    // True with the owner's head-shot chance (never without an owner).
    bool GetHeadShot();
    // The owner's attack animation reached an event; "attack" fires the shot.
    void Atk_Event(const ks::AnimationEvent& e) override;
    // Fires ProjectilesPerShot projectiles now, as one "attack" event does.
    void FireOnce();
    // Takes one projectile from the pool, aims and activates it; null when the pool has none.
    virtual Projectile* SpawnProjectile(ks::Vec2 position, int index, int total);
    // Replaces the muzzle.
    void SetProjectileSpawnTransform(ks::Transform* muzzle);

protected:
    void WeaponUse() override;
    void UpdateAmountBullet() override;
    void UpdateCounterBetweenUse() override;
    void UpdateReloading() override;
    // Between configuring the shot and activating it (a thrown bomb takes its target here).
    virtual void PrepareProjectile(Projectile& /*projectile*/) {}
    const CharacterStat* OwnerStat() const;

private:
    float SpreadFor(int index, int total);
    bool PlayAttackAnimation();
    void ShowBar(int index, float current, float maximum);
};
