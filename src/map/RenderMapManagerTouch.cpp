// The touch rules and the current-bounds step of RenderMapManager (the render passes are in
// RenderMapManager.cpp).
#include "level/EnemyCreator.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "map/BounderRenTileMap.h"
#include "map/BoxWall.h"
#include "map/CharacterPathfinder2D.h"
#include "map/RenderMapManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterMovement.h"
#include "platform/framework/Health.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/tilemap/TileMap.h"

namespace {

// No route reaches this point, so walking there stops the player.
constexpr ks::Vec2 kStopPoint{99999.0f, 99999.0f};
// Seconds a box target may go without a hit before a touch on the map gives it up.
constexpr float kBoxTargetPatience = 3.0f;
// How long a killed enemy stays before it is hidden.
constexpr float kSelfDestroyDelay = 0.1f;

bool IsLiving(const ks::Character* c) {
    const ks::Health* h = c ? c->health() : nullptr;
    return c && (!h || !h->IsDead());
}

// The character's SelfDestroy: dies at once through its health's whole death chain.
void SelfDestroy(ks::Character& c) {
    ks::Health* h = c.health();
    if (!h) return;
    h->delayBeforeDestruction = kSelfDestroyDelay;
    h->Kill();
}

}  // namespace

void RenderMapManager::CacheBound(const ks::Bounds2D& bounds) {
    boundMapCurrent = bounds;
    KillEnemiesOutside(bounds);
    CountStrandedMarkers(bounds);
}

void RenderMapManager::KillEnemiesOutside(const ks::Bounds2D& bounds) {
    if (!gameManager) return;
    // A dying enemy leaves the living list at once, so walk a copy taken before the first kill.
    const std::vector<ks::Ref<ks::Character>> living = gameManager->listCurrentEnemy;
    for (const ks::Ref<ks::Character>& ref : living) {
        ks::Character* enemy = ref.Get();
        if (!IsLiving(enemy) || bounds.Contains(enemy->transform().position())) continue;
        SelfDestroy(*enemy);
    }
}

void RenderMapManager::CountStrandedMarkers(const ks::Bounds2D& bounds) {
    LevelManager* level = currentLevel.Get();
    if (!gameManager || !level) return;
    // The window never moves down, so a marker below it can never spawn its enemy; it still counts
    // in the kill target, so it is counted as killed like an enemy left outside the window.
    for (const ks::Ref<EnemyCreator>& ref : level->listEnemyCreator) {
        EnemyCreator* marker = ref.Get();
        if (!marker || marker->isSpawned || marker->transform().position().y >= bounds.min.y) continue;
        ks::Log::Info("map: enemy marker " + marker->gameObject().name + " was left below the window");
        marker->isSpawned = true;
        engine().scene().Destroy(&marker->gameObject());
        gameManager->OnTroopDie();
    }
}

void RenderMapManager::UpdateNewPositionPathFinding(ks::Vec2 point) {
    if (gameManager && (gameManager->isGameOver || gameManager->Paused)) return;
    if (!pathFindingTileMap) return;
    // The walk to the boss arena must arrive, or the boss never comes out: touches wait for it.
    const BounderRenTileMap* window = gameManager ? gameManager->bounder.Get() : nullptr;
    if (window && window->IsWalkingToBossArena()) return;
    ks::Character* player = mainCharacter.Get();
    auto* follower = player ? player->gameObject().GetComponent<CharacterPathfinder2D>() : nullptr;
    const ks::Cell c = pathFindingTileMap->WorldToCell(point);
    // A finger held or dragged in one cell must not restart the walk every frame; but once that
    // walk is over (arrived, stopped, refused) the same cell is a new touch, or a player whose tap
    // was refused could never walk there again.
    if (c == cachedVector && follower && follower->IsMoving) return;
    cachedVector = c;
    if (ShouldStayForTouch(point)) return;
    // Without a target, an enemy beside the touch waits to be shot once the player gets there.
    if (gameManager && !(player && player->target))
        gameManager->PickPendingTargetNear(point, static_cast<float>(rangeCheckEnemyAroundPoint));
    if (!follower) return;
    player->movementType = ks::MovementType::PathFinding;
    if (auto* movement = player->FindAbility<ks::CharacterMovement>()) movement->SetInputAuthority(false);
    follower->SetNewDestination(point);
}

bool RenderMapManager::ShouldStayForTouch(ks::Vec2 point) {
    ks::Character* player = mainCharacter.Get();
    ks::GameObject* target = player ? player->target.Get() : nullptr;
    const float range = static_cast<float>(rangeCheckEnemyAroundPoint);
    if (target && target->CompareTag("BoxWall")) {
        // The player stays to shoot the box, but a box its shots never reach (cover in the way)
        // would hold it there for ever: after a while without a hit, a touch walks it on.
        const BoxWall* box = target->GetComponent<BoxWall>();
        if (!box || !box->IsUnhitFor(kBoxTargetPatience)) return true;
        player->target = nullptr;
        target = nullptr;
    }
    if (target) {
        const ks::Vec2 delta = target->transform().position() - point;
        const float d = delta.Length();
        if (d > range) return false;
        ks::PhysicsSystem* physics = engine().GetSystem<ks::PhysicsSystem>();
        return !(physics && physics->Raycast(point, delta, d, layerObstacle));
    }
    return false;
}

void RenderMapManager::DisablePathFinding() {
    UpdateNewPositionPathFinding(kStopPoint);
}
