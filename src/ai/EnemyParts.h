#pragma once
#include "combat/CharacterRotation2D.h"
#include "map/CharacterPathfinder2D.h"
#include "platform/core/GameObject.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterMovement.h"

// The parts of an enemy that its brain's actions drive, found on the enemy's object.
namespace EnemyParts {

inline ks::Character* CharacterOf(ks::GameObject& o) {
    return o.GetComponent<ks::Character>();
}
inline ks::CharacterMovement* MovementOf(ks::GameObject& o) {
    return o.GetComponent<ks::CharacterMovement>();
}
inline CharacterRotation2D* RotationOf(ks::GameObject& o) {
    return o.GetComponent<CharacterRotation2D>();
}
inline CharacterPathfinder2D* RouteOf(ks::GameObject& o) {
    return o.GetComponent<CharacterPathfinder2D>();
}

// Movement from the path follower from now on.
inline void HandToFollower(ks::GameObject& o) {
    if (ks::Character* c = CharacterOf(o)) c->movementType = ks::MovementType::PathFinding;
}
// Movement from the actions again, standing still: the follower's last direction must not go on
// driving the body once the state that asked for the route is left.
inline void TakeBackFromFollower(ks::GameObject& o) {
    if (ks::Character* c = CharacterOf(o)) c->movementType = ks::MovementType::JoyStick;
    if (ks::CharacterMovement* m = MovementOf(o)) m->SetMovement({0.0f, 0.0f});
}
inline void FaceMovement(ks::GameObject& o) {
    if (CharacterRotation2D* r = RotationOf(o))
        r->SwitchRotationType(CharacterRotation2D::RotationModes::MovementDirection);
}

}  // namespace EnemyParts
