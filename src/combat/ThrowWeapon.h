#pragma once
#include "combat/RangeWeapon.h"

// A bomb thrower: a range weapon whose projectile is a ProjectileBoom aimed at where the player
// stands at the moment of the throw.
class ThrowWeapon : public RangeWeapon {
protected:
    void PrepareProjectile(Projectile& projectile) override;
};
