/*
 * Starts a routine at initialization that stores the guard's arc, then restarts the sweep from the
 * state's entry and frame calls whenever none is running. Until hasLimits_ is set, those calls do
 * nothing.
 */
#include "ai/AIActionDoNothing.h"

#include "ai/EnemyParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "presentation/SkeletonAnimationController.h"

void AIActionDoNothing::Initialization() {
    StartRoutine(TakeLimits());
}

// The wait captures only `this`: see the look-around's routine.
ks::Routine AIActionDoNothing::TakeLimits() {
    co_await ks::WaitUntil{[this] {
        const CharacterRotation2D* r = EnemyParts::RotationOf(gameObject());
        return !r || r->RotationMode != CharacterRotation2D::RotationModes::Angle;
    }};
    // Fetched again because the wait also ends when the component is gone.
    CharacterRotation2D* r = EnemyParts::RotationOf(gameObject());
    if (!r) co_return;
    r->SetUpLimited();
    up_ = r->LimitAngleUp;
    down_ = r->LimitAngleDown;
    hasLimits_ = true;
}

void AIActionDoNothing::Sweep() {
    CharacterRotation2D* r = EnemyParts::RotationOf(gameObject());
    // Leaving a running sweep alone keeps it from being restarted every frame.
    if (!r || !hasLimits_ || r->IsSearching()) return;
    r->LimitAngleUp = up_;
    r->LimitAngleDown = down_;
    r->CallRotateAngle(false);
    ks::Character* c = EnemyParts::CharacterOf(gameObject());
    if (auto* anim = c ? c->modelObject().GetComponent<SkeletonAnimationController>() : nullptr)
        anim->SetState(SkeletonAnimationController::SkeletonAnimationState::LOOK, true);
}
