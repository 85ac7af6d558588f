/*
 * Decides whether the brain's target is lost, by existence, then distance, then a clear line.
 */
#include "ai/AIDecisionLostTarget.h"

#include "ai/EnemySight.h"
#include "platform/core/GameObject.h"
#include "platform/framework/AIBrain.h"
#include "platform/framework/ConeOfVision2D.h"

bool AIDecisionLostTarget::Decide() {
    const ks::AIBrain* b = brain();
    const ks::GameObject* target = b ? b->target.Get() : nullptr;
    // An inactive target counts as lost even though the ref still holds it.
    if (!target || !target->activeInHierarchy()) return true;
    const ks::ConeOfVision2D* cone = EnemySight::ConeOf(gameObject());
    const ks::Vec2 here = transform().position(), there = target->transform().position();
    // Without a cone there is no radius to measure against, so the target counts as lost; at
    // exactly the radius it is kept.
    if (!cone || ks::Vec2::Distance(here, there) > cone->visionRadius) return true;
    return EnemySight::IsLineBlocked(here, there, ObstacleMask);
}
