/*
 * Takes a bullet from the shared pools and gives it its position, its way back to the pool, its
 * owner and its damage before switching it on and sending it off. When the game manager, the
 * pools, a bullet or its Projectile part is lacking, nothing is fired and the caller gets null.
 */
#include "bosses/BossOneMachineGun.h"

#include "combat/Projectile.h"
#include "combat/ProjectileDamageOnTouch.h"
#include "level/GameManager.h"
#include "level/ObjectPoolManager.h"
#include "platform/core/GameObject.h"
#include "platform/framework/Character.h"

Projectile* BossOneMachineGun::Shoot() {
    ObjectPoolManager* pools =
        GameManager::Instance ? GameManager::Instance->objectPoolManager.Get() : nullptr;
    ks::GameObject* made = pools ? pools->GetPoolBullet(indexBulletShoot) : nullptr;
    Projectile* shot = made ? made->GetComponent<Projectile>() : nullptr;
    if (!shot) return nullptr;
    made->transform().SetPosition(transform().position());
    shot->pool = pools;
    shot->indexBullet = indexBulletShoot;
    if (ks::Character* c = owner.Get()) {
        shot->SetOwner(&c->gameObject());
        if (ProjectileDamageOnTouch* d = shot->damageOnTouch()) {
            d->damageCaused = damageGun;
            d->isHeadShot = false;
        }
    }
    made->SetActive(true);
    shot->SetDirection({0.0f, -1.0f}, transform().rotation());
    return shot;
}
