/*
 * Walks the boss along x to a position captured once per entry. TakeTarget captures it, on entry
 * or on a later PerformAction if no soldier was there yet, and picks the animation and lean.
 * PerformAction then feeds input to the movement component until the boss arrives, after which it
 * does nothing until the state is entered again.
 */
#include "bosses/AI_ActionWalkHorizontal.h"

#include <algorithm>
#include <cmath>

#include "bosses/BossAttackParts.h"
#include "bosses/BossController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/framework/CharacterMovement.h"

namespace {
// Closer than this the boss has arrived.
constexpr float kArrived = 0.2f;
// Seconds the lean takes; halfway, at 0.25 s, a lean from 0 to -90 stands at -45.
constexpr float kLeanSeconds = 0.5f;
}  // namespace

// A gap of 5 gives 1 and a gap of -0.4 gives -0.4, so the input eases off over the last unit.
float AI_ActionWalkHorizontal::InputToward(float fromX, float toX) {
    return std::clamp(toX - fromX, -1.0f, 1.0f);
}

void AI_ActionWalkHorizontal::Initialization() {
    if (!movement) movement = gameObject().GetComponent<ks::CharacterMovement>();
    controller = BossController::Find(gameObject());
}

void AI_ActionWalkHorizontal::OnEnterState() {
    isSetTarget = false;
    isMatchedTarget = false;
    TakeTarget();
}

void AI_ActionWalkHorizontal::TakeTarget() {
    if (isSetTarget) return;
    const BossController* c = controller.Get();
    const ks::GameObject* t = c ? c->target.Get() : BossAttackParts::TargetOf(*this);
    if (!t) return;
    isSetTarget = true;
    targetPos = t->transform().position();
    const bool right = transform().position().x < targetPos.x;
    BossAttackParts::PlayIfChanged(BossAttackParts::SkeletonOf(gameObject()), 0,
                                   right ? animMovingRight : animMovingLeft, true);
    if (isRotate) {
        leanFrom_ = transform().rotation();
        leanTo_ = right ? 90.0f : -90.0f;
        leanTime_ = 0.0f;
    }
}

void AI_ActionWalkHorizontal::PerformAction() {
    TakeTarget();
    if (isMatchedTarget || !isSetTarget) return;
    // A negative leanTime_ means no lean is running.
    if (leanTime_ >= 0.0f) {
        leanTime_ = std::min(leanTime_ + BossAttackParts::FrameTime(*this), kLeanSeconds);
        transform().SetRotation(leanFrom_ + (leanTo_ - leanFrom_) * leanTime_ / kLeanSeconds);
    }
    ks::CharacterMovement* m = movement.Get();
    directionMove = InputToward(transform().position().x, targetPos.x);
    if (std::fabs(targetPos.x - transform().position().x) >= kArrived) {
        if (m) m->SetHorizontalMovement(directionMove);
        return;
    }
    isMatchedTarget = true;
    directionMove = 0.0f;
    if (m) m->SetHorizontalMovement(0.0f);
    BossAttackParts::PlayIfChanged(BossAttackParts::SkeletonOf(gameObject()), 0, animIdle, true);
    if (isRotate) {
        leanTime_ = -1.0f;
        transform().SetRotation(0.0f);
    }
}

// The state can be left in mid-walk, so the input must be zeroed here too or the boss would keep
// its last one.
void AI_ActionWalkHorizontal::OnExitState() {
    if (ks::CharacterMovement* m = movement.Get()) m->SetHorizontalMovement(0.0f);
    if (isRotate) {
        leanTime_ = -1.0f;
        transform().SetRotation(0.0f);
    }
}
