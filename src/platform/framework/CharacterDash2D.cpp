/*
 * Spreads a dash over frames by working out how far along it should be by now and moving the
 * difference from what was covered. StartDash resets the progress, ProcessAbility advances it, and
 * StopDash runs when the time is up or on death.
 */
#include "platform/framework/CharacterDash2D.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterController2D.h"

namespace ks {

void CharacterDash2D::StartDash() {
    Character* c = character();
    // Refusing a duration of zero or less also protects the division in ProcessAbility.
    if (!c || !c->CanAct() || dashDuration <= 0.0f) return;
    dashing_ = true;
    elapsed_ = 0.0f;
    travelled_ = {};
    origin_ = transform().position();
    c->movementState = CharacterMovementState::Dashing;
    if (CharacterController2D* ctrl = controller()) ctrl->SetMovement({});
    PlayAbilityStartFeedbacks();
    PlayAbilityStartSfx();
}

void CharacterDash2D::StopDash() {
    if (!dashing_) return;
    dashing_ = false;
    if (Character* c = character(); c && c->movementState == CharacterMovementState::Dashing)
        c->movementState = CharacterMovementState::Idle;
    StopStartFeedbacks();
}

void CharacterDash2D::ProcessAbility() {
    if (!dashing_) return;
    elapsed_ = std::min(dashDuration, elapsed_ + engine().time().deltaTime);
    const Vec2 goal = dashDirection.Normalized() * (dashDistance * (elapsed_ / dashDuration));
    // Halfway through a dash of 3 units the goal is 1.5. Only displacement really made is counted,
    // so distance lost at a wall is asked for again next frame.
    const Vec2 step = goal - travelled_;
    if (CharacterController2D* ctrl = controller())
        travelled_ += ctrl->MoveBy(step);
    else {
        transform().Translate(step);
        travelled_ += step;
    }
    if (elapsed_ >= dashDuration) StopDash();
}

}  // namespace ks
