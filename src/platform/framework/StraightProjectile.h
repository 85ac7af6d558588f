#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

namespace ks {

class Weapon;

// A projectile that flies straight at `speed` each fixed step and hides itself after `lifeTime`
// (through its Health when it has one, so the usual hide listeners return it to its pool).
class StraightProjectile : public Behaviour {
public:
    Vec2 direction{1.0f, 0.0f};
    float speed = 10.0f;
    float lifeTime = 2.0f;

    void SetWeapon(Weapon* weapon);
    // Hands the owner to the DamageOnTouch on this object (which then ignores it).
    void SetOwner(GameObject* owner);
    // Sets the flight direction and the object's rotation (degrees).
    void SetDirection(Vec2 newDirection, float rotation);
    void SetSpeed(float newSpeed) { speed = newSpeed; }
    Weapon* weapon() const { return weapon_.Get(); }

    void OnEnable() override;
    void FixedUpdate() override;

private:
    Ref<Weapon> weapon_;
    float age_ = 0.0f;
};

}  // namespace ks
