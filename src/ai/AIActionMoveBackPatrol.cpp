/*
 * Sets one route on entry and leaves the walking to the path follower until exit takes the body
 * back. Without both a PatrolPath and a pathfinder, no destination is set, though the brain's
 * target is still cleared.
 */
#include "ai/AIActionMoveBackPatrol.h"

#include "ai/EnemyParts.h"
#include "platform/core/GameObject.h"
#include "platform/framework/AIBrain.h"
#include "platform/framework/PatrolPath.h"

void AIActionMoveBackPatrol::OnEnterState() {
    EnemyParts::HandToFollower(gameObject());
    if (ks::CharacterMovement* m = EnemyParts::MovementOf(gameObject())) m->SetMovement({0.0f, 0.0f});
    EnemyParts::FaceMovement(gameObject());
    if (ks::AIBrain* b = brain()) b->target = nullptr;
    auto* path = gameObject().GetComponent<ks::PatrolPath>();
    CharacterPathfinder2D* route = EnemyParts::RouteOf(gameObject());
    if (path && route) route->SetNewDestination(path->CurrentPoint());
}

void AIActionMoveBackPatrol::OnExitState() {
    EnemyParts::TakeBackFromFollower(gameObject());
}
