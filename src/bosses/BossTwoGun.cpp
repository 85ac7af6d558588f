/*
 * Takes a bullet from the level's pool and sets it up for one shot. Without a GameManager, a pool,
 * a bullet or a Projectile on it, nothing is fired and the caller gets null.
 */
#include "bosses/BossTwoGun.h"

#include "combat/Projectile.h"
#include "combat/ProjectileDamageOnTouch.h"
#include "level/GameManager.h"
#include "level/ObjectPoolManager.h"
#include "platform/core/GameObject.h"
#include "platform/framework/Character.h"

Projectile* BossTwoGun::SpawnProjectile(ks::Vec2 position, float theta) {
    ObjectPoolManager* pools =
        GameManager::Instance ? GameManager::Instance->objectPoolManager.Get() : nullptr;
    ks::GameObject* made = pools ? pools->GetPoolBullet(indexBulletSpawn) : nullptr;
    Projectile* shot = made ? made->GetComponent<Projectile>() : nullptr;
    if (!shot) return nullptr;
    made->transform().SetPosition(position);
    shot->pool = pools;
    shot->indexBullet = indexBulletSpawn;
    // With no owner the shot still flies, but keeps the damage it came with.
    if (ks::Character* c = owner.Get()) {
        shot->SetOwner(&c->gameObject());
        if (ProjectileDamageOnTouch* d = shot->damageOnTouch()) {
            d->damageCaused = damageGun;
            d->isHeadShot = false;
        }
    }
    // Shown only after place, owner and damage are set, so a reused bullet does not appear with
    // its last shot's values.
    made->SetActive(true);
    shot->SetDirection(ks::Vec2::FromAngle(theta), theta);
    return shot;
}
