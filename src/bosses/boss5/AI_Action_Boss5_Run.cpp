#include "bosses/boss5/AI_Action_Boss5_Run.h"

#include <algorithm>

#include "bosses/BossAttackParts.h"
#include "bosses/boss3/Boss3Rules.h"
#include "bosses/boss5/Boss5Rules.h"
#include "combat/RotationMath.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/framework/CharacterMovement.h"

void AI_Action_Boss5_Run::Initialization() {
    movement_ = gameObject().GetComponentInChildren<ks::CharacterMovement>(true);
}

void AI_Action_Boss5_Run::OnEnterState() {
    StateAction = STATE_ACTION::TURN;
    if (thinkingTime) rotateTime = thinkingTime() * 0.5f;
    currentAngle = transform().rotation();
    rotateRate = 0.0f;
}

void AI_Action_Boss5_Run::PerformAction() {
    ks::GameObject* target = BossAttackParts::TargetOf(*this);
    if (!target) return;
    const ks::Vec2 at = transform().position();
    targetAngle = Boss3Rules::AimAngle(at, target->transform().position());
    const bool turning = RotationMath::Between(currentAngle, targetAngle) >= 1.0f;
    BossAttackParts::PlayIfChanged(BossAttackParts::SkeletonOf(gameObject()), 0,
                                   turning || StateAction == STATE_ACTION::WALK ? WalkAnim : IdleAnim, true);
    transform().SetRotation(RotationMath::Slerp(currentAngle, targetAngle, rotateRate));
    // By elapsed time: a turn entered on a paused frame still ends, a hitch does not end it at once.
    rotateRate = Boss5Rules::AdvanceTurn(rotateRate, BossAttackParts::FrameTime(*this), rotateTime);
    if (StateAction == STATE_ACTION::WALK) Walk();
    if (StateAction == STATE_ACTION::TURN && rotateRate >= 1.0f) StateAction = STATE_ACTION::WALK;
}

void AI_Action_Boss5_Run::Walk() {
    ks::CharacterMovement* m = movement_.Get();
    ks::GameObject* target = BossAttackParts::TargetOf(*this);
    if (!m || !target) return;
    // Keep facing the soldier as it moves.
    currentAngle = targetAngle;
    const ks::Vec2 d = target->transform().position() - transform().position();
    const float length = d.Length();
    const float ahead = length - StopDistance;
    if (ahead <= 0.0f) {
        m->SetMovement({0.0f, 0.0f});
        return;
    }
    // The input is a direction at most 1 long; the controller moves it at SpeedWalk and stops at walls.
    m->movementSpeed = SpeedWalk;
    m->SetMovement(d * (Boss5Rules::WalkInput(ahead) / length));
}

void AI_Action_Boss5_Run::OnExitState() {
    if (ks::CharacterMovement* m = movement_.Get()) m->SetMovement({0.0f, 0.0f});
}
