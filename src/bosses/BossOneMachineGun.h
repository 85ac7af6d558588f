#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class Character;
}
class Projectile;

// One of boss 1's machine guns: each shot is a pooled projectile of kind indexBulletShoot fired
// from the gun's own position straight down the screen, carrying damageGun and owned by the boss.
class BossOneMachineGun : public ks::Behaviour {
public:
    int damageGun = 6;
    // The boss bullet of the pools.
    int indexBulletShoot = 6;
    ks::Ref<ks::Character> owner;

    // Fires one shot; null when the pools have none.
    Projectile* Shoot();
};
