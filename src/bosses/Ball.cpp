/*
 * Launches a ball and turns its contacts with walls into removed tiles. OnCollisionEnter2D filters
 * out whatever is not a wall and passes a point for each contact to RemoveTile, which clears the
 * map and the matching collider together.
 */
#include "bosses/Ball.h"

#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "map/ObstacleCollider.h"
#include "map/RenderMapManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tilemap/TileMap.h"

void Ball::Start() {
    if (!tilemapObject && GameManager::Instance)
        tilemapObject = GameManager::Instance->renderMapManager.Get();
    // The sideways speed is random in either direction up to the set value, while the downward
    // speed is fixed.
    if (ks::Rigidbody2D* body = gameObject().GetComponent<ks::Rigidbody2D>())
        body->SetVelocity({initialVelocity.x * engine().random().Range(-1.0f, 1.0f), -initialVelocity.y});
}

void Ball::OnCollisionEnter2D(const ks::Collision& collision) {
    RenderMapManager* renderer = tilemapObject.Get();
    if (!renderer || !collision.collider) return;
    // Only the level's own walls break; boxes, characters and the like do not.
    if (!collision.collider->gameObject().GetComponent<ObstacleCollider>()) return;
    // A contact at y 5.00 with an upward normal tests y 4.99; the exact edge could fall in the
    // empty cell above.
    for (const ks::ContactPoint2D& c : collision.contacts)
        // The normal points from the wall to the ball: a step against it lands inside the wall's cell.
        RemoveTile(*renderer, c.point - c.normal * 0.01f);
}

// Goes on through the remaining layers after a hit, so tiles stacked at one point all go.
bool Ball::RemoveTile(RenderMapManager& renderer, ks::Vec2 point) {
    const LevelManager* level = renderer.currentLevel.Get();
    if (!level) return false;
    bool removed = false;
    for (ks::TileMap* layer : level->listObstacleTileMap) {
        if (!layer) continue;
        const ks::Cell cell = layer->WorldToCell(point);
        if (!layer->HasTile(cell)) continue;
        layer->ClearTile(cell);
        removed = true;
        auto it = renderer.dictObstacleCollision.find(cell);
        ObstacleCollider* collider = it != renderer.dictObstacleCollision.end() ? it->second.Get() : nullptr;
        if (collider)
            collider->OnDeath();
        else
            renderer.RemoveObstacleAtPosition(cell);
    }
    return removed;
}
