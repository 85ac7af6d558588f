#pragma once
#include <functional>
#include <map>
#include <string>

#include "level/ObjectPooling.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

struct DataResourceInGame;

// The level's pools, one per kind of short-lived object. Each Get/Spawn hands out the object stored
// last, or a new inactive copy of the kind's template made a child of this object. Whoever is done
// with an object deactivates it and stores it back in its pool (the public fields).
class ObjectPoolManager : public ks::Behaviour {
public:
    using Pool = ObjectPooling<ks::GameObject>;

    bool isInit = false;
    std::map<int, Pool> dicPoolEnemy;
    std::map<int, Pool> dicPoolFx;
    std::map<int, Pool> dicPoolBullet;
    Pool boxWallPool;
    Pool obstaclePool;
    std::map<int, Pool> dieObjectPool;
    Pool progressPool;
    Pool bubbleTextPool;
    Pool warning;
    Pool vanishObject;
    Pool hideObject;
    Pool camoObject;
    Pool dotPool;
    Pool objectFogPool;
    // Told of every projectile handed out, pooled or fresh (may be empty).
    std::function<void(ks::Transform&)> actionSpawnBullet;
    // The templates; set by the game manager before the level starts.
    const DataResourceInGame* dataResource = nullptr;

    void Init() { isInit = true; }

    // A projectile of kind `index` (its template is listBullet[index]).
    ks::GameObject* GetPoolBullet(int index);
    ks::GameObject* SpawnBoxWall();
    ks::GameObject* SpawnObstacle();
    ks::GameObject* SpawnDieObject(int index);
    ks::GameObject* GetBoxFXExplosion(int index);
    ks::GameObject* SpawnProgressBar();
    ks::GameObject* SpawnBubble();
    ks::GameObject* getWarning();
    ks::GameObject* getHideObject();
    ks::GameObject* getCamoObject();
    ks::GameObject* getVanishObject();
    ks::GameObject* getDot();
    ks::GameObject* getObjectFog();

private:
    // The pooled object, or a fresh inactive copy of `templateName` (null, logged, without one).
    ks::GameObject* TakeOrMake(Pool& pool, const std::string& templateName, bool makeInactive);
    // The entry of a list of template names (empty outside it).
    static std::string Entry(const std::vector<std::string>& list, int index);
};
