#pragma once
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

namespace ks {
class GameObject;
}
class Projectile;

// A boss rocket launcher: each use fires a fan of `ProjectilesPerShot` projectiles of pool kind
// `indexBulletShoot` from the launcher, along its rotation − 90 degrees, spread about z by `Spread.z`
// (at random either side when `RandomSpread`, evenly across otherwise).
class Boss3_Rocket : public ks::Behaviour {
public:
    int ProjectilesPerShot = 1;
    // Degrees either side; only the z axis turns a shot in the plane.
    float SpreadZ = 0.0f;
    bool RotateWeaponOnSpread = false;
    bool RandomSpread = true;
    int damageGun = 0;
    float randomSpreadDirection = 0.0f;
    // Pool kind of the shots (rocket 5).
    int indexBulletShoot = 5;
    // The boss whose shots these are (they spare it and its allies).
    ks::Ref<ks::GameObject> owner;
    // Hands out an inactive projectile of a pool kind (the level's pools); null when none is left.
    std::function<ks::GameObject*(int kind)> takeProjectile;

    // Fires one fan now.
    void UseWeapon();

protected:
    // Sets up projectile i of n before it is activated; the ice launcher adds its own settings.
    virtual void Prepare(Projectile& shot, int i, int n);

private:
    void Fire(int i, int n);
};
