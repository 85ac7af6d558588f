/*
 * Keeps an enemy walking in random hops around the camera. PerformAction refreshes the centre on
 * each call and, once the path follower stands still, gives it the next destination; a bump into
 * another enemy replaces the route under way. OnEnterState hands the body to the follower and
 * OnExitState takes it back, so the two calls must stay paired.
 */
#include "ai/AIActionMoveToPositionRandomly.h"

#include "ai/EnemyParts.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void AIActionMoveToPositionRandomly::OnEnterState() {
    EnemyParts::HandToFollower(gameObject());
    EnemyParts::FaceMovement(gameObject());
    // Drops a route left from the previous state; PerformAction would otherwise wait for it to end
    // before choosing its own.
    if (CharacterPathfinder2D* route = EnemyParts::RouteOf(gameObject())) route->IsMoving = false;
    if (CharacterRotation2D* r = EnemyParts::RotationOf(gameObject())) r->StopSearching();
}

void AIActionMoveToPositionRandomly::PerformAction() {
    GameManager* gm = GameManager::Instance;
    const ks::Camera* cam = gm ? gm->mainCam.Get() : nullptr;
    StartPos = cam ? cam->transform().position() : ks::Vec2{};
    CharacterPathfinder2D* route = EnemyParts::RouteOf(gameObject());
    if (!route || route->IsMoving) return;
    // No camera yet (or one at the origin): nowhere to roam around.
    if (StartPos.x == 0.0f && StartPos.y == 0.0f) return;
    ks::Random& random = engine().random();
    // With the camera at (10, 4), rolls of 3 and -2 send the enemy to (13, 2).
    const ks::Vec2 offset{static_cast<float>(random.Range(-RangeSpaw, RangeSpaw)),
                          static_cast<float>(random.Range(-RangeSpaw, RangeSpaw))};
    route->SetNewDestination(StartPos + offset);
    EnemyParts::FaceMovement(gameObject());
}

void AIActionMoveToPositionRandomly::OnExitState() {
    EnemyParts::TakeBackFromFollower(gameObject());
}

void AIActionMoveToPositionRandomly::OnTriggerEnter2D(ks::Collider* other) {
    if (!ActionInProgress || !other || other->gameObject().tag != "Enemy") return;
    CharacterPathfinder2D* route = EnemyParts::RouteOf(gameObject());
    ks::CharacterMovement* m = EnemyParts::MovementOf(gameObject());
    if (!route || !m) return;
    // One unit against the current movement: at (3, 2) moving along (1, 0), the new destination is
    // (2, 2).
    route->SetNewDestination(transform().position() - m->movementInput().Normalized());
    EnemyParts::FaceMovement(gameObject());
}
