/*
 * Extends the weapon's use: the base plays the feedback, then each projectile is taken from the
 * supply, given its damage and owner, activated and sent off along the weapon's rotation.
 */
#include "platform/framework/ProjectileWeapon.h"

#include "platform/core/GameObject.h"
#include "platform/framework/Character.h"
#include "platform/framework/DamageOnTouch.h"
#include "platform/framework/StraightProjectile.h"

namespace ks {

Vec2 ProjectileWeapon::MuzzlePosition() const {
    return transform().TransformPoint(projectileSpawnOffset);
}

void ProjectileWeapon::WeaponUse() {
    Weapon::WeaponUse();
    // A count of zero or less still fires one projectile.
    const int total = projectilesPerShot > 0 ? projectilesPerShot : 1;
    for (int i = 0; i < total; ++i) SpawnProjectile(MuzzlePosition(), i, total);
}

GameObject* ProjectileWeapon::SpawnProjectile(Vec2 position, int /*index*/, int /*total*/) {
    if (!projectileSupplier) return nullptr;
    GameObject* p = projectileSupplier();
    // An empty supply skips this projectile only; the shot's ammunition was already taken by
    // ShootRequest.
    if (!p || !p->IsAlive()) return nullptr;
    p->transform().SetPosition(position);
    GameObject* ownerObject = owner ? &owner->gameObject() : nullptr;
    if (auto* d = p->GetComponent<DamageOnTouch>()) {
        d->damageCaused = projectileDamage;
        // Clearing has to come before SetOwner, which makes the projectile ignore its owner; the
        // other order could drop that entry.
        d->ClearIgnoreList();
        d->SetOwner(ownerObject);
    }
    p->SetActive(true);
    const float rotation = transform().rotation();
    if (auto* s = p->GetComponent<StraightProjectile>()) {
        s->SetWeapon(this);
        s->SetOwner(ownerObject);
        s->SetSpeed(projectileSpeed);
        s->SetDirection(Vec2::FromAngle(rotation), rotation);
    } else {
        p->transform().SetRotation(rotation);
    }
    return p;
}

}  // namespace ks
