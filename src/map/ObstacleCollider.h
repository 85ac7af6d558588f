#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/tilemap/Cell.h"

namespace ks {
class Collider;
}
class ObjectPoolManager;
class RenderMapManager;

// The collider the tile-map renderer places for an obstacle tile (solid) or a ground tile (trigger).
class ObstacleCollider : public ks::Behaviour {
public:
    // The object's own collider, found at creation.
    ks::Ref<ks::Collider> coll;
    // The tile cell this collider stands for.
    ks::Cell storePosition;
    // Where it returns and whom it tells when it drops out: given by the renderer that places it.
    ks::Ref<ObjectPoolManager> pools;
    ks::Ref<RenderMapManager> renderMap;

    // Puts the object on a physics layer.
    void SetLayer(int layer);
    // Makes the collider a trigger (ground) or solid (obstacle).
    void SetTrigger(bool isTrue);
    void SetStorePosition(ks::Cell cell) { storePosition = cell; }
    // Dropped below the window: deactivated, back to the pool, cell forgotten and freed.
    void OnDeath();

    void Awake() override;
};
