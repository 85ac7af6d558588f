/*
 * Decides whether an enemy has detected the player and keeps the brain's target in step with the
 * answer. The tests run from strongest to weakest, and the first that applies settles the result:
 * the disguise case, a blocked line, a turn under way, then the cone's scan. The bomb thrower's
 * variant puts its attack animation in front and otherwise uses the same chain.
 */
#include "ai/AIDecisionDetectTargetConeOfVision2D.h"

#include "ai/EnemySight.h"
#include "combat/CharacterRotation2D.h"
#include "level/EnemyBrain.h"
#include "map/CharacterPathfinder2D.h"
#include "platform/core/GameObject.h"
#include "platform/framework/Character.h"
#include "platform/framework/ConeOfVision2D.h"
#include "presentation/SkeletonAnimationController.h"

bool AIDecisionDetectTargetConeOfVision2D::Decide() {
    ks::AIBrain* b = brain();
    ks::Character* player = EnemySight::Player();
    ks::ConeOfVision2D* cone = EnemySight::ConeOf(gameObject());
    if (!b || !player || !cone) return false;
    const bool blocked = EnemySight::ObstacleCheck(*cone);
    const auto* own = dynamic_cast<const EnemyBrain*>(b);
    // For a disguised brain, distance and a clear line are enough; the cone's scan is not
    // consulted.
    if (own && own->isDisguised && EnemySight::DistanceCheck(*cone) && !blocked) {
        b->target = &player->gameObject();
        return true;
    }
    // Clearing the target here also ends a turn under way, since the commitment test below needs
    // one. Snipers skip this and go on to the later tests.
    if (blocked && !EnemySight::IsSniper(gameObject())) {
        b->target = nullptr;
        return false;
    }
    const auto* r = gameObject().GetComponent<CharacterRotation2D>();
    const ks::GameObject* target = b->target.Get();
    // A turning enemy may not have its target in the cone yet, so the scan alone would drop it in
    // mid-turn. The target is left as it is; one whose route is moving gets no such grace and must
    // pass the scan.
    if (r && target && r->RotationMode == CharacterRotation2D::RotationModes::TargetPosition &&
        !r->IsFacing() && target->GetComponent<ks::Character>()) {
        const auto* route = target->GetComponent<CharacterPathfinder2D>();
        if (!route || !route->IsMoving) return true;
    }
    const float d = ks::Vec2::Distance(cone->origin(), player->transform().position());
    // The first entry that is still alive becomes the target; refs to destroyed objects test false
    // and are skipped.
    if (d <= cone->visionRadius)
        for (const ks::Ref<ks::GameObject>& seen : cone->visibleTargets())
            if (seen) {
                b->target = seen.Get();
                return true;
            }
    b->target = nullptr;
    return false;
}

bool AIDecisionDetectTargetConeOfVision2D_Boom::Decide() {
    const ks::Character* self = gameObject().GetComponent<ks::Character>();
    const auto* anim = self ? self->modelObject().GetComponent<SkeletonAnimationController>() : nullptr;
    ks::Character* player = EnemySight::Player();
    // Sets the target again on every call during the throw, so a wall or an empty scan cannot
    // clear it before the animation ends.
    if (anim && player && anim->currentState == SkeletonAnimationController::SkeletonAnimationState::ATTACK) {
        if (ks::AIBrain* b = brain()) b->target = &player->gameObject();
        return true;
    }
    return AIDecisionDetectTargetConeOfVision2D::Decide();
}
