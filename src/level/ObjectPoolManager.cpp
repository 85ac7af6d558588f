/*
 * Hands out the level's short-lived objects, reusing stored ones before making copies. The public
 * getters differ only in the pool, the template name and whether a fresh copy starts inactive;
 * TakeOrMake does the work for all of them. Nothing here takes objects back: a pool refills only
 * when the user of an object stores it again. Any getter can return null, so callers must check.
 */
#include "level/ObjectPoolManager.h"

#include "level/DataResourceInGame.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

// An index outside the list gives an empty name, which TakeOrMake turns into a warning and null
// instead of a read out of bounds.
std::string ObjectPoolManager::Entry(const std::vector<std::string>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return {};
    return list[static_cast<size_t>(index)];
}

ks::GameObject* ObjectPoolManager::TakeOrMake(Pool& pool, const std::string& templateName,
                                              bool makeInactive) {
    // A pooled object is returned as it was stored; makeInactive and the position below apply to
    // fresh copies only.
    if (ks::GameObject* pooled = pool.New()) return pooled;
    if (templateName.empty() || !engine().templates().Has(templateName)) {
        ks::Log::Warning("pools: no template \"" + templateName + "\" to make a copy of");
        return nullptr;
    }
    ks::InstantiateParams params;
    params.position = transform().position();
    // A copy made inactive can be placed and set up before it is switched on. Kinds that pass
    // false hand over a fresh copy already active, at this manager's position until the caller
    // moves it.
    params.active = !makeInactive;
    ks::GameObject* copy = engine().Instantiate(templateName, params);
    if (copy) copy->transform().SetParent(&transform(), true);
    return copy;
}

ks::GameObject* ObjectPoolManager::GetPoolBullet(int index) {
    const std::string name = dataResource ? Entry(dataResource->listBullet, index) : std::string();
    // Indexing the map creates an empty pool the first time a kind is asked for, so kinds need no
    // set-up.
    ks::GameObject* bullet = TakeOrMake(dicPoolBullet[index], name, true);
    // The listener runs before the caller has placed or activated the projectile, so it can't rely
    // on its final position.
    if (bullet && actionSpawnBullet) actionSpawnBullet(bullet->transform());
    return bullet;
}

ks::GameObject* ObjectPoolManager::SpawnBoxWall() {
    return TakeOrMake(boxWallPool, dataResource ? dataResource->boxWall : "", true);
}

ks::GameObject* ObjectPoolManager::SpawnObstacle() {
    return TakeOrMake(obstaclePool, dataResource ? dataResource->obstacle : "", true);
}

ks::GameObject* ObjectPoolManager::SpawnDieObject(int index) {
    // Die objects, unlike bullets and box effects, start active when freshly made.
    return TakeOrMake(dieObjectPool[index], dataResource ? Entry(dataResource->dieTemplates, index) : "",
                      false);
}

ks::GameObject* ObjectPoolManager::GetBoxFXExplosion(int index) {
    return TakeOrMake(dicPoolFx[index], dataResource ? Entry(dataResource->listFXBox, index) : "", true);
}

ks::GameObject* ObjectPoolManager::SpawnProgressBar() {
    return TakeOrMake(progressPool, dataResource ? dataResource->templateProgressBar : "", false);
}

ks::GameObject* ObjectPoolManager::SpawnBubble() {
    return TakeOrMake(bubbleTextPool, dataResource ? dataResource->bubbleNumber : "", false);
}

ks::GameObject* ObjectPoolManager::getWarning() {
    return TakeOrMake(warning, dataResource ? dataResource->Warning : "", false);
}

ks::GameObject* ObjectPoolManager::getHideObject() {
    return TakeOrMake(hideObject, dataResource ? dataResource->Hide : "", false);
}

ks::GameObject* ObjectPoolManager::getCamoObject() {
    return TakeOrMake(camoObject, dataResource ? dataResource->Camo : "", false);
}

ks::GameObject* ObjectPoolManager::getVanishObject() {
    return TakeOrMake(vanishObject, dataResource ? dataResource->Vanish : "", false);
}

ks::GameObject* ObjectPoolManager::getDot() {
    return TakeOrMake(dotPool, dataResource ? dataResource->dotObject : "", false);
}

ks::GameObject* ObjectPoolManager::getObjectFog() {
    return TakeOrMake(objectFogPool, dataResource ? dataResource->followObjectTillDeath : "", false);
}
