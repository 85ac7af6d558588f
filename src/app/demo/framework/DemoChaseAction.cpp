/*
 * Steers the sentry at its brain's target each time the action runs, turning the cone and the
 * model the same way, and puts speed and movement back when the state ends.
 */
#include "app/demo/framework/DemoChaseAction.h"

#include "platform/core/GameObject.h"
#include "platform/framework/AIBrain.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterMovement.h"
#include "platform/framework/ConeOfVision2D.h"

namespace ks {

void DemoChaseAction::PerformAction() {
    auto* movement = gameObject().GetComponent<CharacterMovement>();
    AIBrain* b = brain();
    GameObject* target = b ? b->target.Get() : nullptr;
    if (!movement) return;
    if (!target || !target->activeInHierarchy()) {
        // Without this the last direction set would stay in force after the target is gone.
        movement->SetMovement({});
        return;
    }
    const Vec2 to = target->transform().position() - transform().position();
    // Worked out from walkSpeed, not from the current speed, so repeated calls don't add up: 3.0 *
    // 1.6 stays 4.8.
    movement->movementSpeed = movement->walkSpeed * speedUp;
    movement->SetMovement(to.Length() > stopDistance ? to.Normalized() : Vec2{});
    if (auto* cone = gameObject().GetComponent<ConeOfVision2D>()) cone->SetDirection(to);
    if (auto* c = gameObject().GetComponent<Character>())
        c->modelObject().transform().SetRotation(to.Angle());
}

void DemoChaseAction::OnExitState() {
    if (auto* movement = gameObject().GetComponent<CharacterMovement>()) {
        movement->SetMovement({});
        movement->ResetSpeed();
    }
}

}  // namespace ks
