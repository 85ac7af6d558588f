/*
 * Runs the dash in two states. While aiming, the boss turns to the soldier each frame and moves a
 * ring along with it; when the timer ends, the hit point is frozen and the dash animation starts.
 * The animation's first event begins the movement, and its completion, or a time limit, marks the
 * action done. sinceBegin_ links these steps: negative until the movement begins, then the seconds
 * since. OnExitState undoes whatever is still switched on, from either state.
 */
#include "bosses/boss5/AI_Action_Boss5_Dash.h"

#include "bosses/BossAttackParts.h"
#include "bosses/boss3/Boss3Rules.h"
#include "bosses/boss5/Boss5Rules.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/framework/CharacterDash2D.h"
#include "platform/framework/DamageOnTouch.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "presentation/BossEffects.h"
#include "presentation/TurnOffLoopPartical.h"

namespace {
// Slack after DashTime before a dash whose animation never completed is ended anyway.
constexpr float kDashSlack = 1.0f;
// The ring that shows the soldier where the dash is aimed, while it aims.
constexpr float kAimMarkRadius = 1.2f;
}  // namespace

void AI_Action_Boss5_Dash::Initialization() {
    dash2D_ = gameObject().GetComponentInChildren<ks::CharacterDash2D>(true);
    if (ks::GameObject* area = damageDash.Get())
        for (ks::DamageOnTouch* d : area->GetComponentsInChildren<ks::DamageOnTouch>(true)) {
            d->owner = &gameObject();
            // The cast drops the fraction: 99.9 becomes 99.
            d->damageCaused = static_cast<int>(dataDash.Damage);
        }
    AimTime = dataDash.AimDuration;
    DashTime = dataDash.DashDuration;
    SetDamageArea(false);
}

void AI_Action_Boss5_Dash::OnEnterState() {
    ks::GameObject* target = BossAttackParts::TargetOf(*this);
    // Without a target the boss's own position stands in, so the aim has no direction and the
    // rotation stays as it is.
    HitPoint = target ? target->transform().position() : transform().position();
    state = DashState::AIM;
    // Negative marks a dash that has not begun; it keeps the time limit from running and lets the
    // first event through.
    sinceBegin_ = -1.0f;
    ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject());
    BossAttackParts::PlayIfChanged(s, 0, anim_aimDash, true);
    BossAttackParts::PlayIfChanged(s, 1, anim_walk, true);
    timer = AimTime;
    aimMark_ = BossEffects::MarkSpot(engine(), HitPoint, kAimMarkRadius, AimTime);
}

void AI_Action_Boss5_Dash::PerformAction() {
    if (isDoneAction) return;
    const float dt = BossAttackParts::FrameTime(*this);
    timer -= dt;
    if (state == DashState::AIM) {
        if (ks::GameObject* target = BossAttackParts::TargetOf(*this)) {
            HitPoint = target->transform().position();
            // Closer than 0.0001 units there is no usable direction, so the last rotation is kept.
            if ((HitPoint - transform().position()).SqrLength() > 1e-8f)
                transform().SetRotation(Boss3Rules::AimAngle(transform().position(), HitPoint));
        }
        // The mark may already be hidden when its own AimTime runs out, so only a showing one is
        // moved.
        if (ks::GameObject* mark = aimMark_.Get(); mark && mark->activeSelf())
            mark->transform().SetPosition(HitPoint);
        if (timer <= 0.0f) StartDashAnimation();
        return;
    }
    // In this state the timer counts to the moment the trail should stop looping. It runs from the
    // start of the animation, not from the event that begins the movement.
    if (timer <= 0.0f) StopEffectLooping();
    if (sinceBegin_ >= 0.0f) {
        sinceBegin_ += dt;
        // With DashTime 2 the dash is ended 3 s after it began if the completion has not come
        // first.
        if (sinceBegin_ >= DashTime + kDashSlack) EndDash();
    }
}

void AI_Action_Boss5_Dash::StartDashAnimation() {
    state = DashState::DASH;
    // The aim's ring is over with the aim (and its pool may lend it to another mark).
    BossEffects::EndSpot(aimMark_.Get());
    aimMark_ = nullptr;
    // HitPoint no longer changes from here on, so a soldier who moves after the aim is not
    // followed.
    const Boss5Rules::Dash d =
        Boss5Rules::DashToward(transform().position(), HitPoint, transform().rotation());
    dashDirection_ = d.direction;
    dashDistance_ = d.distance;
    // The effect's looping stops one cycle of it before the dash ends.
    const ks::ParticleSystem* trail =
        Partical_Dash ? Partical_Dash->GetComponent<ks::ParticleSystem>() : nullptr;
    // A DashTime of 2 and a trail of 0.5 s give 1.5; without a trail the full DashTime is used.
    timer = DashTime - (trail ? trail->duration : 0.0f);
    ks::SkeletonAnimation* s = BossAttackParts::SkeletonWith(gameObject(), anim_dash);
    if (!s) {
        // No animation means no completion either, so this dash ends through the time limit in
        // PerformAction.
        BeginDash();
        return;
    }
    // Takes off the walk laid on track 1 during the aim, so that it does not play over the dash.
    s->GetState().ClearTrack(1);
    dashEntry_ = s->SetAnimation(0, anim_dash, false);
    // The handlers hold a Ref and test it before use, as the track entry may call them after this
    // action is gone.
    ks::Ref<AI_Action_Boss5_Dash> self(this);
    eventHandler_ = dashEntry_->onEvent.Add([self](ks::TrackEntry&, const ks::AnimationEvent&) {
        // Only the first event counts; a later one would restart the movement and its clock.
        if (self && self->sinceBegin_ < 0.0f) self->BeginDash();
    });
    completeHandler_ = dashEntry_->onComplete.Add([self](ks::TrackEntry&) {
        if (self) self->EndDash();
    });
    // An animation without an event would never start the dash.
    if (dashEntry_->GetAnimation().events.empty()) BeginDash();
}

void AI_Action_Boss5_Dash::BeginDash() {
    sinceBegin_ = 0.0f;
    SetDamageArea(true);
    if (ks::Collider* box = characterBox.Get()) box->SetEnabled(false);
    // Fits the animation's speed to the dash: DashTime 2 gives a scale of 0.3, DashTime 0.6 plays
    // it at normal speed.
    if (dashEntry_) dashEntry_->SetTimeScale(0.6f / DashTime);
    if (ks::CharacterDash2D* dash = dash2D_.Get()) {
        // Duration, distance and direction are set before StartDash so that it runs with this
        // dash's values.
        dash->dashDuration = DashTime;
        dash->dashDistance = dashDistance_;
        dash->dashDirection = dashDirection_;
        dash->StartDash();
    }
    if (ks::GameObject* fx = Partical_Dash.Get()) fx->SetActive(true);
}

void AI_Action_Boss5_Dash::EndDash() {
    // The completion and the time limit can both lead here; whichever comes second does nothing.
    // The body box stays off until OnExitState.
    if (isDoneAction) return;
    SetDamageArea(false);
    if (dashEntry_) dashEntry_->SetTimeScale(1.0f);
    if (ks::GameObject* fx = Partical_Dash.Get()) fx->SetActive(false);
    isDoneAction = true;
}

void AI_Action_Boss5_Dash::StopEffectLooping() {
    ks::GameObject* fx = Partical_Dash.Get();
    // PerformAction calls this every frame once the timer is out, also before the dash has begun
    // or after the effect was hidden.
    if (!fx || !fx->activeSelf()) return;
    // An effect that can play out its last cycle does; any other goes at once.
    if (auto* loop = fx->GetComponent<TurnOffLoopPartical>())
        loop->TurnLoop(false);
    else
        fx->SetActive(false);
}

void AI_Action_Boss5_Dash::SetDamageArea(bool on) {
    ks::GameObject* area = damageDash.Get();
    if (!area) return;
    for (ks::Collider* c : area->GetComponentsInChildren<ks::Collider>(true)) c->SetEnabled(on);
}

// Detaches from the entry before letting go of it and puts its speed back, since the skeleton may
// still be playing it. An id of 0 means nothing is attached.
void AI_Action_Boss5_Dash::DropHandlers() {
    if (dashEntry_) {
        if (eventHandler_) dashEntry_->onEvent.Remove(eventHandler_);
        if (completeHandler_) dashEntry_->onComplete.Remove(completeHandler_);
        dashEntry_->SetTimeScale(1.0f);
    }
    eventHandler_ = 0;
    completeHandler_ = 0;
    dashEntry_.reset();
}

void AI_Action_Boss5_Dash::OnExitState() {
    // However it ended (crazy, death): no live dash area, no dash going on, the body box back, no
    // mark of an aim that is over.
    DropHandlers();
    // Once the dash animation has started the ring was already ended and its reference cleared.
    if (state == DashState::AIM) BossEffects::EndSpot(aimMark_.Get());
    aimMark_ = nullptr;
    SetDamageArea(false);
    if (ks::CharacterDash2D* dash = dash2D_.Get()) dash->StopDash();
    if (ks::Collider* box = characterBox.Get()) box->SetEnabled(true);
    if (ks::GameObject* fx = Partical_Dash.Get()) fx->SetActive(false);
}
