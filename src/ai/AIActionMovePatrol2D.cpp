/*
 * Each frame compares the path's current index with the last one handled: a change spends the
 * frame starting a look with zero input, and no change walks toward the point. A running search
 * holds the enemy still before either can happen.
 */
#include "ai/AIActionMovePatrol2D.h"

#include "ai/EnemyParts.h"
#include "platform/core/GameObject.h"
#include "platform/framework/Health.h"
#include "platform/framework/PatrolPath.h"

void AIActionMovePatrol2D::Initialization() {
    startPosition = transform().position();
}

// The patrol feeds the movement itself: an idle path follower in charge would zero its input.
void AIActionMovePatrol2D::OnEnterState() {
    EnemyParts::TakeBackFromFollower(gameObject());
    // No path index is -1, so the first active frame after each entry counts as a new point.
    lastIndex_ = -1;
}

void AIActionMovePatrol2D::PerformAction() {
    ks::Character* c = EnemyParts::CharacterOf(gameObject());
    CharacterRotation2D* r = EnemyParts::RotationOf(gameObject());
    ks::CharacterMovement* m = EnemyParts::MovementOf(gameObject());
    auto* path = gameObject().GetComponent<ks::PatrolPath>();
    if (!c || !c->CanAct() || !r || !m || !path) return;
    // A sweeping patrol stands: the last walking input must not carry it on while it looks.
    if (r->IsSearching()) {
        m->SetMovement({0.0f, 0.0f});
        return;
    }
    r->SetMovementRotationSpeed(CharacterRotation2D::RotationSpeeds::Smooth);
    if (r->RotationMode != CharacterRotation2D::RotationModes::MovementDirection)
        r->SwitchRotationType(CharacterRotation2D::RotationModes::MovementDirection);
    // Checked before the index is read, so an advance is noticed in the same frame.
    path->CheckArrival(transform().position());
    const int index = path->currentIndex();
    if (index != lastIndex_) {
        const bool first = lastIndex_ < 0;
        lastIndex_ = index;
        // Only the first point after entry takes new limits; it passes false below, later points
        // pass true.
        if (first) r->SetUpLimited();
        r->CallRotateAngle(!first);
        m->SetMovement({0.0f, 0.0f});
        return;
    }
    m->SetMovement(_direction);
    _direction = (path->CurrentPoint() - transform().position()).Normalized();
}

void AIActionMovePatrol2D::OnExitState() {
    EnemyParts::TakeBackFromFollower(gameObject());
    if (CharacterRotation2D* r = EnemyParts::RotationOf(gameObject())) r->StopSearching();
}
