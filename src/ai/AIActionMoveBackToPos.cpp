/*
 * Stores the position once at initialization, so each entry routes to the same spot however far
 * the enemy has strayed. Leaving sets the rotation mode to None before control is taken back from
 * the follower.
 */
#include "ai/AIActionMoveBackToPos.h"

#include "ai/EnemyParts.h"
#include "platform/core/GameObject.h"
#include "platform/framework/AIBrain.h"

void AIActionMoveBackToPos::Initialization() {
    OriginPos = transform().position();
}

void AIActionMoveBackToPos::OnEnterState() {
    EnemyParts::HandToFollower(gameObject());
    EnemyParts::FaceMovement(gameObject());
    if (CharacterPathfinder2D* route = EnemyParts::RouteOf(gameObject())) route->SetNewDestination(OriginPos);
    if (ks::AIBrain* b = brain()) b->target = nullptr;
}

void AIActionMoveBackToPos::OnExitState() {
    if (CharacterRotation2D* r = EnemyParts::RotationOf(gameObject()))
        r->SwitchRotationType(CharacterRotation2D::RotationModes::None);
    EnemyParts::TakeBackFromFollower(gameObject());
}
