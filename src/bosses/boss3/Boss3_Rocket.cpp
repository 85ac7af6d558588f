/*
 * Fires a fan by taking one projectile per rocket from the pool callback, aiming it, giving it
 * owner and damage, and activating it. A rocket the pool cannot supply is skipped while the rest
 * of the fan goes on.
 */
#include "bosses/boss3/Boss3_Rocket.h"

#include "bosses/boss3/Boss3Rules.h"
#include "combat/Projectile.h"
#include "combat/ProjectileDamageOnTouch.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

void Boss3_Rocket::UseWeapon() {
    const int n = ProjectilesPerShot;
    for (int i = 0; i < n; ++i) Fire(i, n);
}

void Boss3_Rocket::Fire(int i, int n) {
    if (!takeProjectile) return;
    ks::GameObject* shot = takeProjectile(indexBulletShoot);
    if (!shot) return;
    Projectile* p = shot->GetComponent<Projectile>();
    if (!p) return;
    // Hidden, it goes back to the pool it came from, not to the soldier's bullets.
    p->indexBullet = indexBulletShoot;
    randomSpreadDirection = Boss3Rules::SpreadOf(i, n, SpreadZ, RandomSpread, engine().random());
    const Boss3Rules::Shot s = Boss3Rules::ShotOf(transform().rotation(), randomSpreadDirection);
    shot->transform().SetPosition(transform().position());
    shot->transform().SetRotation(s.rotation);
    p->SetDirection(s.direction, s.rotation);
    if (ks::GameObject* o = owner.Get()) {
        p->SetOwner(o);
        if (ProjectileDamageOnTouch* d = p->damageOnTouch()) d->damageCaused = damageGun;
    }
    // The turn adds up within a fan: from 0 with even spreads −10, 0, 10 the shots leave at −10,
    // −10 and 0 before the −90 offset.
    if (RotateWeaponOnSpread) transform().SetRotation(transform().rotation() + randomSpreadDirection);
    Prepare(*p, i, n);
    // Activated last, so the shot starts with everything Prepare set.
    shot->SetActive(true);
}

void Boss3_Rocket::Prepare(Projectile&, int, int) {}
