/*
 * A pooled collider standing for one tile cell; its placer sets the cell, pool and renderer before
 * it can be returned.
 */
#include "map/ObstacleCollider.h"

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

// RemoveObstacleAtPosition erases by storePosition, so that must still be the cell it was placed
// for.
void ObstacleCollider::OnDeath() {
    gameObject().SetActive(false);
    if (ObjectPoolManager* pool = pools.Get()) pool->obstaclePool.Store(&gameObject());
    if (RenderMapManager* map = renderMap.Get()) map->RemoveObstacleAtPosition(storePosition);
}
