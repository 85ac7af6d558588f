/*
 * Heads for the PatrolPath's current point and turns the cone and model along the way; choosing
 * that point is left to the path.
 */
#include "app/demo/framework/DemoPatrolAction.h"

#include "platform/core/GameObject.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterMovement.h"
#include "platform/framework/ConeOfVision2D.h"
#include "platform/framework/PatrolPath.h"

namespace ks {

void DemoPatrolAction::PerformAction() {
    auto* path = gameObject().GetComponent<PatrolPath>();
    auto* movement = gameObject().GetComponent<CharacterMovement>();
    if (!path || !movement) return;
    // Returns to the normal speed in case another action has changed it.
    movement->ResetSpeed();
    const Vec2 to = path->CurrentPoint() - transform().position();
    movement->SetMovement(to.Normalized());
    // Within 0.01 of the point (1e-4 is the squared distance) the direction means little, so the
    // old facing is kept.
    if (to.SqrLength() <= 1e-4f) return;
    if (auto* cone = gameObject().GetComponent<ConeOfVision2D>()) cone->SetDirection(to);
    if (auto* c = gameObject().GetComponent<Character>())
        c->modelObject().transform().SetRotation(to.Angle());
}

void DemoPatrolAction::OnExitState() {
    if (auto* movement = gameObject().GetComponent<CharacterMovement>()) movement->SetMovement({});
}

}  // namespace ks
