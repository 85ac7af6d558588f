/*
 * Carries its object along a fixed direction in fixed steps while counting its age, and ends the
 * flight by killing or deactivating the object.
 */
#include "platform/framework/StraightProjectile.h"

#include "platform/core/Engine.h"
#include "platform/framework/DamageOnTouch.h"
#include "platform/framework/Health.h"
#include "platform/framework/Weapon.h"
#include "platform/physics/Rigidbody2D.h"

namespace ks {

void StraightProjectile::SetOwner(GameObject* owner) {
    if (auto* d = gameObject().GetComponent<DamageOnTouch>()) d->SetOwner(owner);
}

void StraightProjectile::SetDirection(Vec2 newDirection, float rotation) {
    direction = newDirection.Normalized();
    transform().SetRotation(rotation);
}

void StraightProjectile::SetWeapon(Weapon* weapon) {
    weapon_.Reset(weapon);
}

void StraightProjectile::OnEnable() {
    // A projectile reused from a pool must start its lifetime afresh, or it would expire early.
    age_ = 0.0f;
}

void StraightProjectile::FixedUpdate() {
    const float dt = engine().time().fixedDeltaTime;
    age_ += dt;
    // A lifeTime of zero or less means the flight never times out.
    if (lifeTime > 0 && age_ >= lifeTime) {
        if (Health* h = gameObject().GetComponent<Health>())
            h->Kill();
        else
            gameObject().SetActive(false);
        return;
    }
    // At speed 10 and a 0.02 s step this is 0.2 units, provided direction has length 1.
    const Vec2 next = transform().position() + direction * (speed * dt);
    if (auto* body = gameObject().GetComponent<Rigidbody2D>(); body && body->IsSimulated())
        body->MovePosition(next);
    else
        transform().SetPosition(next);
}

}  // namespace ks
