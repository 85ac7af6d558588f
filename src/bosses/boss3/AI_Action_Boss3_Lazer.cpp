/*
 * Turns a body bone through three phases, wind-up, sweep and return, and shows a damaging beam
 * during the sweep. The turning happens in a handler on the skeleton's local update, or in
 * PerformAction when there is no such bone. StepBody moves the angle and raises Rotate_Rate to 1
 * when a phase reaches its end; PerformAction reads that and starts the next phase. Whoever starts
 * a phase must therefore clear Rotate_Rate first.
 */
#include "bosses/boss3/AI_Action_Boss3_Lazer.h"

#include <algorithm>
#include <cmath>

#include "bosses/BossAttackParts.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/framework/DamageOnTouch.h"
#include "platform/physics/Collider.h"

namespace {

// `from` moved toward `to` by at most `step`.
float Toward(float from, float to, float step) {
    const float d = to - from;
    return std::abs(d) <= step ? to : from + (d > 0.0f ? step : -step);
}

// Degrees per bone update, not per second: 45 / 1.5 makes 30 updates for the wind-up and as many
// for the return.
constexpr float kWindUpStep = 1.5f;

}  // namespace

// The duration must be above zero, as the speed divides by it. A duration of 1 gives Time_Rotate
// 1.6 and a step of 1.25 degrees, so the 90 degrees of the sweep take 72 updates.
void AI_Action_Boss3_Lazer::SetTiming(float duration) {
    Time_Rotate = duration / 0.625f;
    Speed_Rotate = 2.0f / Time_Rotate;
}

void AI_Action_Boss3_Lazer::Initialization() {
    ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject());
    const float d = s ? s->GetDuration(LazerAnim) : 0.0f;
    // A missing animation counts as 1 second, which keeps the time scale in StartSweep above zero.
    LazerAnimation_duration = d > 0.0f ? d : 1.0f;
    SetTiming(LazerData.DurationTime);
    if (ks::GameObject* beam = LazerCollider.Get())
        for (ks::DamageOnTouch* dmg : beam->GetComponentsInChildren<ks::DamageOnTouch>(true)) {
            dmg->owner = &gameObject();
            dmg->damageCaused = static_cast<int>(LazerData.Damage);
        }
    // The rest angle has to be read before any hook turns the bone; the handler adds bodyAngle_ to
    // it and OnExitState restores it.
    if (s)
        if (const ks::Bone* body = s->GetSkeleton().FindBone(BodyBone)) OriginAngle = body->rotation;
    ShowBeam(false);
}

void AI_Action_Boss3_Lazer::OnEnterState() {
    LazerState = STATE::INIT;
    // The mode is read once on entry, so a boss that turns crazy during the beam finishes it at
    // the old speed.
    SetTiming(isCrazy && isCrazy() ? LazerData.DurationTimeCrazy : LazerData.DurationTime);
    Rotate_Rate = 0.0f;
    bodyAngle_ = 0.0f;
    SetHook(Hook::WindUp);
}

void AI_Action_Boss3_Lazer::SetHook(Hook hook) {
    hook_ = hook;
    ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject());
    const bool hasBone = s && s->GetSkeleton().FindBone(BodyBone);
    if (hook == Hook::None || !hasBone) {
        if (s && boneHandler_) s->onUpdateLocal.Remove(boneHandler_);
        boneHandler_ = 0;
        hooked_ = false;
        return;
    }
    // One handler serves all three phases, since StepBody looks at hook_ each time. Adding another
    // would turn the body twice per update.
    if (boneHandler_) return;
    ks::Ref<AI_Action_Boss3_Lazer> self(this);
    boneHandler_ = s->onUpdateLocal.Add([self](ks::Skeleton& skeleton) {
        if (!self) return;
        self->StepBody();
        if (ks::Bone* body = skeleton.FindBone(self->BodyBone))
            body->rotation = self->OriginAngle + self->bodyAngle_;
    });
    hooked_ = true;
}

// Each call is one step, so the speed follows the rate of calls. Rotate_Rate serves as a flag
// here, going from 0 straight to 1.
void AI_Action_Boss3_Lazer::StepBody() {
    switch (hook_) {
        case Hook::WindUp:
            bodyAngle_ = Toward(bodyAngle_, -45.0f, kWindUpStep);
            if (std::abs(bodyAngle_ + 45.0f) <= 0.5f) Rotate_Rate = 1.0f;
            break;
        case Hook::Sweep:
            bodyAngle_ = Toward(bodyAngle_, 45.0f, Speed_Rotate);
            if (std::abs(45.0f - bodyAngle_) <= 0.5f) Rotate_Rate = 1.0f;
            break;
        case Hook::Return:
            bodyAngle_ = Toward(bodyAngle_, 0.0f, kWindUpStep);
            if (bodyAngle_ == 0.0f) Rotate_Rate = 1.0f;
            break;
        case Hook::None:
            break;
    }
}

void AI_Action_Boss3_Lazer::PerformAction() {
    if (isDoneAction) return;
    // A boss without the body bone turns its body here, once a frame, so the beam still ends.
    if (!hooked_) StepBody();
    if (LazerState == STATE::INIT && Rotate_Rate >= 1.0f) {
        StartSweep();
    } else if (LazerState == STATE::LAZER) {
        if (ks::GameObject* beam = LazerCollider.Get()) beam->transform().SetLocalRotation(bodyAngle_);
        if (Rotate_Rate >= 1.0f) {
            // Cleared before the return begins; the 1 left by the sweep would otherwise end the
            // attack on the next call.
            Rotate_Rate = 0.0f;
            LazerState = STATE::DONE;
            ShowBeam(false);
            SetHook(Hook::Return);
        }
    } else if (LazerState == STATE::DONE && Rotate_Rate >= 1.0f) {
        SetHook(Hook::None);
        isDoneAction = true;
    }
}

void AI_Action_Boss3_Lazer::StartSweep() {
    Rotate_Rate = 0.0f;
    LazerState = STATE::LAZER;
    if (ks::SkeletonAnimation* s = BossAttackParts::SkeletonWith(gameObject(), LazerAnim)) {
        beamEntry_ = s->SetAnimation(1, LazerAnim, false);
        BossAttackParts::PlayIfChanged(s, 0, IdleAnim, true);
        // The beam's animation is stretched over the sweep.
        beamEntry_->SetTimeScale(LazerAnimation_duration / Time_Rotate);
        ks::Ref<AI_Action_Boss3_Lazer> self(this);
        completeHandler_ = beamEntry_->onComplete.Add([self](ks::TrackEntry&) {
            if (!self) return;
            if (ks::SkeletonAnimation* sk = BossAttackParts::SkeletonOf(self->gameObject()))
                sk->GetState().ClearTrack(1);
        });
    }
    // Outside the animation check, so a skeleton without the beam's animation still gets a beam
    // that does damage.
    ShowBeam(true);
    SetHook(Hook::Sweep);
}

void AI_Action_Boss3_Lazer::ShowBeam(bool on) {
    if (ks::GameObject* beam = LazerCollider.Get()) {
        beam->SetActive(on);
        for (ks::Collider* c : beam->GetComponentsInChildren<ks::Collider>(true)) c->SetEnabled(on);
    }
    if (ks::GameObject* fx = Partical_Lazer.Get()) fx->SetActive(on);
}

void AI_Action_Boss3_Lazer::OnExitState() {
    // Left early (death): the beam goes off and the body stands straight again.
    SetHook(Hook::None);
    ShowBeam(false);
    // The entry is also still held after a normal finish, so this drops it in both cases and
    // removes the handler if one was added.
    if (beamEntry_) {
        if (completeHandler_) beamEntry_->onComplete.Remove(completeHandler_);
        completeHandler_ = 0;
        beamEntry_.reset();
        if (ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject())) s->GetState().ClearTrack(1);
    }
    bodyAngle_ = 0.0f;
    if (ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject()))
        if (ks::Bone* body = s->GetSkeleton().FindBone(BodyBone)) body->rotation = OriginAngle;
}
