/*
 * Decides whether an enemy can attack, testing the running animation first, then the distance to
 * the player, then the line of sight.
 */
#include "ai/AIDecisionAtkRange.h"

#include "ai/EnemySight.h"
#include "platform/core/GameObject.h"
#include "platform/framework/Character.h"
#include "platform/framework/ConeOfVision2D.h"
#include "presentation/SkeletonAnimationController.h"

bool AIDecisionAtkRange::Decide() {
    const ks::Character* self = gameObject().GetComponent<ks::Character>();
    const auto* anim = self ? self->modelObject().GetComponent<SkeletonAnimationController>() : nullptr;
    // Comes before the player lookup, so a started attack counts even when the player is gone or
    // out of range.
    if (anim && anim->currentState == SkeletonAnimationController::SkeletonAnimationState::ATTACK)
        return true;
    const ks::Character* player = EnemySight::Player();
    const ks::ConeOfVision2D* cone = EnemySight::ConeOf(gameObject());
    if (!player || !cone) return false;
    // A player at exactly Attack_Range is still in range.
    if (ks::Vec2::Distance(transform().position(), player->transform().position()) > Attack_Range)
        return false;
    return !EnemySight::ObstacleCheck(*cone);
}
