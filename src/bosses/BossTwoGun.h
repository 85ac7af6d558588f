#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

namespace ks {
class Character;
}
class Projectile;

// A boss's gun: fires pooled shots of kind indexBulletSpawn from a point at an angle, each carrying
// damageGun and owned by the boss (so it spares the boss and hurts the player).
class BossTwoGun : public ks::Behaviour {
public:
    int damageGun = 5;
    // The boss bullet of the pools.
    int indexBulletSpawn = 6;
    ks::Ref<ks::Character> owner;

    // One shot from `position` along (cos θ, sin θ), rotated θ; null when the pools have none.
    Projectile* SpawnProjectile(ks::Vec2 position, float theta);
    // Uses the gun (its sound) and fires one shot.
    Projectile* Shoot(ks::Vec2 position, float theta) { return SpawnProjectile(position, theta); }
};
