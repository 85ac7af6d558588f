/*
 * Turns the boss toward the target, raises tentacles one by one on the animation's events, then
 * turns it back. PerformAction handles both turns, while the strike between them is driven by the
 * track entry's signals: each event schedules a delayed Strike and completion calls Finish.
 * RotateControl is the progress of the current turn, from 0 to 1. OnExitState undoes everything at
 * whatever point the attack stops.
 */
#include "bosses/boss3/AI_Action_Boss3_Tentacle.h"

#include <cmath>

#include "bosses/BossAttackParts.h"
#include "bosses/boss3/Boss3Rules.h"
#include "combat/RotationMath.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/framework/DamageOnTouch.h"

namespace {

constexpr float kStrikeDelay = 0.1f;

void Show(const std::vector<ks::Ref<ks::GameObject>>& list, int index, bool on) {
    // Out-of-range indexes are ignored on purpose: Strike asks for the warning after the last one.
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    if (ks::GameObject* o = list[index].Get()) o->SetActive(on);
}

}  // namespace

void AI_Action_Boss3_Tentacle::Initialization() {
    for (auto& t : Tentacles) {
        ks::GameObject* o = t.Get();
        if (!o) continue;
        for (ks::DamageOnTouch* d : o->GetComponentsInChildren<ks::DamageOnTouch>(true)) {
            d->damageCaused = static_cast<int>(Data.Damage);
            d->owner = &gameObject();
        }
    }
    HideAll();
}

void AI_Action_Boss3_Tentacle::OnEnterState() {
    ks::GameObject* target = BossAttackParts::TargetOf(*this);
    // The angle is fixed on entry, so the strike does not follow the player. Without a target it
    // is 0 and the attack runs straight ahead.
    TargetAngle =
        target ? Boss3Rules::AimAngle(transform().position(), target->transform().position()) : 0.0f;
    AtkState = STATE::INIT;
    RotateControl = 0.0f;
    Index_Atk = 0;
    eventsSeen_ = 0;
    HideAll();
    Show(AlertObject, 0, true);
}

void AI_Action_Boss3_Tentacle::PerformAction() {
    if (isDoneAction) return;
    // A crazy boss never strikes with its tentacles: the attack ends now (the exit cleans up).
    if (isCrazy && isCrazy()) {
        isDoneAction = true;
        return;
    }
    const float step = SpeedRotate * BossAttackParts::FrameTime(*this);
    if (AtkState == STATE::INIT) {
        // The rotation is set before the progress grows. With a step of 0.25, four calls show 0,
        // 1/4, 1/2 and 3/4 of the turn, and the fourth starts the strike, which sets the full
        // angle itself.
        transform().SetRotation(RotationMath::Slerp(0.0f, TargetAngle, RotateControl));
        RotateControl += step;
        if (RotateControl >= 1.0f) StartStrike();
    } else if (AtkState == STATE::DONE) {
        transform().SetRotation(RotationMath::Slerp(TargetAngle, 0.0f, RotateControl));
        RotateControl += step;
        if (RotateControl >= 1.0f) {
            transform().SetRotation(0.0f);
            isDoneAction = true;
        }
    }
}

void AI_Action_Boss3_Tentacle::StartStrike() {
    transform().SetRotation(TargetAngle);
    AtkState = STATE::ATK;
    ks::SkeletonAnimation* s = BossAttackParts::SkeletonWith(gameObject(), Tentacle_atk);
    if (!s) {
        // Without the animation there is no strike to time: end as the completion would.
        Finish();
        return;
    }
    DropHandlers();
    std::shared_ptr<ks::TrackEntry> entry = s->SetAnimation(0, Tentacle_atk, false);
    ks::Ref<AI_Action_Boss3_Tentacle> self(this);
    eventHandler_ = entry->onEvent.Add([self](ks::TrackEntry&, const ks::AnimationEvent&) {
        if (self) self->OnStrikeEvent();
    });
    completeHandler_ = entry->onComplete.Add([self](ks::TrackEntry&) {
        if (self) self->Finish();
    });
}

// Any event of this animation counts, whatever its name. The index is taken now, so strikes still
// waiting keep their own tentacle.
void AI_Action_Boss3_Tentacle::OnStrikeEvent() {
    const int index = eventsSeen_++;
    ks::Ref<AI_Action_Boss3_Tentacle> self(this);
    pending_.push_back(Invoke(
        [self, index] {
            if (self) self->Strike(index);
        },
        kStrikeDelay));
}

// With three tentacles and three warnings, index 0 raises tentacle 0 and swaps warning 0 for
// warning 1; index 2 raises the last and shows no further warning.
void AI_Action_Boss3_Tentacle::Strike(int index) {
    if (AtkState != STATE::ATK) return;
    Show(Tentacles, index, true);
    Show(AlertObject, index, false);
    Index_Atk = index + 1;
    // The next tentacle's warning stands until its own event + 0.1 s.
    Show(AlertObject, Index_Atk, true);
}

void AI_Action_Boss3_Tentacle::Finish() {
    DropHandlers();
    // Strikes scheduled less than 0.1 s before the animation completes are cancelled and never
    // show.
    for (ks::RoutineId id : pending_) StopRoutine(id);
    pending_.clear();
    AtkState = STATE::DONE;
    RotateControl = 0.0f;
    BossAttackParts::PlayIfChanged(BossAttackParts::SkeletonOf(gameObject()), 0, Idle, true);
    HideAll();
}

void AI_Action_Boss3_Tentacle::DropHandlers() {
    ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject());
    std::shared_ptr<ks::TrackEntry> entry = s ? s->GetState().GetCurrent(0) : nullptr;
    // The ids belong to the strike's entry, so they are removed only while that animation is
    // current on track 0. Otherwise they are just forgotten.
    if (entry && entry->GetAnimationName() == Tentacle_atk) {
        if (eventHandler_) entry->onEvent.Remove(eventHandler_);
        if (completeHandler_) entry->onComplete.Remove(completeHandler_);
    }
    eventHandler_ = 0;
    completeHandler_ = 0;
}

void AI_Action_Boss3_Tentacle::HideAll() {
    for (size_t i = 0; i < AlertObject.size(); ++i) Show(AlertObject, static_cast<int>(i), false);
    for (size_t i = 0; i < Tentacles.size(); ++i) Show(Tentacles, static_cast<int>(i), false);
}

void AI_Action_Boss3_Tentacle::OnExitState() {
    // Read before the state is overwritten below. Only an interrupted strike needs the idle
    // started here, as Finish has already done so after a completed one.
    const bool striking = AtkState == STATE::ATK;
    // Whatever ended it (crazy, death): no strike may still come, nothing stays up, the boss is
    // straight again.
    DropHandlers();
    for (ks::RoutineId id : pending_) StopRoutine(id);
    pending_.clear();
    HideAll();
    transform().SetRotation(0.0f);
    AtkState = STATE::DONE;
    if (striking) BossAttackParts::PlayIfChanged(BossAttackParts::SkeletonOf(gameObject()), 0, Idle, true);
}
