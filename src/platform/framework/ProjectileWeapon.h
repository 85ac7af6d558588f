#pragma once
#include <functional>

#include "platform/core/Vec2.h"
#include "platform/framework/Weapon.h"

namespace ks {

class GameObject;

// A weapon that fires projectiles taken from a supply the game provides (its pools). Each use spawns
// `projectilesPerShot` projectiles at the muzzle, aimed along the weapon's facing.
class ProjectileWeapon : public Weapon {
public:
    // Hands out an inactive projectile object (null when the pool is exhausted).
    std::function<GameObject*()> projectileSupplier;
    // Muzzle position in the weapon's local space.
    Vec2 projectileSpawnOffset{0.5f, 0.0f};
    int projectilesPerShot = 1;
    // Projectile speed and damage handed to projectiles that carry StraightProjectile / DamageOnTouch.
    float projectileSpeed = 10.0f;
    int projectileDamage = 10;

    // Places, aims and activates one projectile; returns it (null without supply). Overridable.
    virtual GameObject* SpawnProjectile(Vec2 position, int index, int total);
    // The muzzle in world space.
    Vec2 MuzzlePosition() const;

protected:
    void WeaponUse() override;
};

}  // namespace ks
