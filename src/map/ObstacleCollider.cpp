#include "map/ObstacleCollider.h"

#include "level/GameManager.h"
#include "level/ObjectPoolManager.h"
#include "map/RenderMapManager.h"
#include "platform/physics/Collider.h"

void ObstacleCollider::Awake() {
    coll = gameObject().GetComponent<ks::Collider>();
}

void ObstacleCollider::SetLayer(int layer) {
    gameObject().layer = layer;
}

void ObstacleCollider::SetTrigger(bool isTrue) {
    if (ks::Collider* c = coll.Get()) c->SetTrigger(isTrue);
}

void ObstacleCollider::OnDeath() {
    gameObject().SetActive(false);
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    if (ObjectPoolManager* pools = gm->objectPoolManager.Get()) pools->obstaclePool.Store(&gameObject());
    if (RenderMapManager* map = gm->renderMapManager.Get()) map->RemoveObstacleAtPosition(storePosition);
}
