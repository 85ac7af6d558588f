/*
 * Drives a beam attack through four stages in PerformAction, timed by counter, while a separate
 * hook mode tells StepCannon how to move the cannon angle. The two meet in isMatchTarget:
 * StepCannon sets it when the aim is close enough, or PerformAction does after too long, and the
 * charge then starts. Fire switches the beam on, and either the animation event or the end of the
 * release time switches it off. Leave undoes handlers, beam, effects and bone angle, whatever
 * stage was reached.
 */
#include "bosses/AI_ActionShootCanon.h"

#include <cmath>

#include "bosses/BossAim.h"
#include "bosses/BossAreas.h"
#include "bosses/BossAttackParts.h"
#include "bosses/BossController.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"

namespace {

// Degrees the cannon turns toward the soldier per bone update.
constexpr float kAimStep = 1.5f;
// Seconds the cannon takes back to rest after the beam.
constexpr float kReturnTime = 1.0f;

ks::Bone* FindBone(ks::Skeleton& skeleton, const std::string& name) {
    return skeleton.FindBone(name);
}

// Must be called before the effect is played, so that its particles last as long as the charge.
void SetDuration(ks::GameObject* effect, float seconds) {
    if (!effect) return;
    for (ks::ParticleSystem* p : effect->GetComponentsInChildren<ks::ParticleSystem>(true))
        p->duration = seconds;
}

}  // namespace

// Reads the rest angle from the bone before anything turns it; aiming, returning and Leave all
// measure from that value.
void AI_ActionShootCanon::Initialization() {
    controller = BossController::Find(gameObject());
    ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject());
    if (s)
        if (const ks::Bone* bone = FindBone(s->GetSkeleton(), boneToRotate))
            defaultAngleCannon = bone->rotation;
    cannonAngle_ = defaultAngleCannon;
    const float charge = s ? s->GetDuration(animChargeCannon) : 0.0f;
    // The animation's real length replaces the configured time, so the normal charge ends together
    // with its animation. The configured time stays when the animation is absent or has no length.
    if (charge > 0.0f) dataShootCannon.timeChargeCannonNormal = charge;
    BossAreas::Arm(objGunDamage.Get(), gameObject(), dataShootCannon.damage);
    SetBeam(false);
}

void AI_ActionShootCanon::OnEnterState() {
    state = POINTING_TO_TARGET;
    isMatchTarget = false;
    aimFor_ = 0.0f;
    SetHook(Hook::Aim);
}

// One bone handler serves Aim, Hold and Return: if it is already registered, only the mode
// changes. The mode is stored before the checks for a skeleton and bone, because PerformAction
// steps the cannon by the same mode when no handler could be added.
void AI_ActionShootCanon::SetHook(Hook hook) {
    hook_ = hook;
    ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject());
    if (hook == Hook::None) {
        if (s && boneHandler_) s->onUpdateLocal.Remove(boneHandler_);
        boneHandler_ = 0;
        return;
    }
    if (boneHandler_ || !s || !FindBone(s->GetSkeleton(), boneToRotate)) return;
    ks::Ref<AI_ActionShootCanon> self(this);
    boneHandler_ = s->onUpdateLocal.Add([self](ks::Skeleton& skeleton) {
        if (!self) return;
        self->StepCannon();
        // Written on every bone update, even in Hold where the angle itself no longer changes.
        if (ks::Bone* bone = FindBone(skeleton, self->boneToRotate)) bone->rotation = self->cannonAngle_;
    });
}

// Moves the stored angle by one step of the current mode. It runs from the bone handler or from
// PerformAction, not both, as PerformAction calls it only while no handler is registered.
void AI_ActionShootCanon::StepCannon() {
    switch (hook_) {
        case Hook::Aim: {
            const BossController* c = controller.Get();
            const ks::GameObject* t = c ? c->target.Get() : BossAttackParts::TargetOf(*this);
            // No soldier: the cannon aims straight down the screen.
            const float a = t ? BossAim::AimAngle(t->transform().position() - transform().position()) : 0.0f;
            // The bone's rest points the boss's downward side; the aim turns it by a from there.
            const float goal = defaultAngleCannon + a - transform().rotation();
            // At 1.5 degrees a step, a goal 30 degrees away takes 20 updates to reach.
            cannonAngle_ = BossAim::StepToward(cannonAngle_, goal, kAimStep);
            // Compared the short way: right of the boss the bone settles a full turn away from goal.
            if (!isMatchTarget &&
                std::fabs(BossAim::DeltaAngle(cannonAngle_, goal)) < dataShootCannon.minimumAngleToAim) {
                // The beam takes the exact aim, not the cannon's angle, which may still be off by
                // up to the allowed minimum. It is set once per attack, since the flag stops later
                // updates from turning it.
                if (ks::GameObject* beam = objGunDamage.Get()) beam->transform().SetRotation(a);
                isMatchTarget = true;
            }
            break;
        }
        case Hook::Return:
            // Nothing checks that rest was reached: the stage ends by time, and Leave sets the
            // exact angle.
            cannonAngle_ =
                BossAim::StepToward(cannonAngle_, defaultAngleCannon, dataShootCannon.speedRotateCannon);
            break;
        case Hook::Hold:
        case Hook::None:
            break;
    }
}

void AI_ActionShootCanon::PerformAction() {
    if (isDoneAction) return;
    const float dt = BossAttackParts::FrameTime(*this);
    // Without the bone there is no bone update: the cannon turns here, once a frame.
    if (!boneHandler_) StepCannon();
    switch (state) {
        case POINTING_TO_TARGET:
            aimFor_ += dt;
            // Gives up on a match and turns the beam to where the cannon points, by solving the
            // goal formula for the aim. With rest 10, boss rotation 5 and cannon 25 the beam gets
            // 20, and 10 + 20 - 5 is 25 again.
            if (!isMatchTarget && aimFor_ >= maximumAimTime) {
                if (ks::GameObject* beam = objGunDamage.Get())
                    beam->transform().SetRotation(cannonAngle_ - defaultAngleCannon + transform().rotation());
                isMatchTarget = true;
            }
            // A match found by the step above starts the charge in this same call.
            if (isMatchTarget) StartCharge();
            return;
        case CHARGING:
            counter -= dt;
            if (counter <= 0.0f) Fire();
            return;
        case RELEASE_POWER:
            counter -= dt;
            if (counter > 0.0f) return;
            // The end-shot event turned the beam off already; a release cut short must not leave it on.
            SetBeam(false);
            BossAreas::PlayEffect(DoneLazerFX.Get(), false);
            SetHook(Hook::Return);
            counter = kReturnTime;
            state = POINTING_TO_DEFAULT;
            return;
        case POINTING_TO_DEFAULT:
            counter -= dt;
            if (counter > 0.0f) return;
            // The event handler, if one was added, remains until Leave runs on exit or disable.
            SetHook(Hook::None);
            isDoneAction = true;
            return;
    }
}

void AI_ActionShootCanon::StartCharge() {
    SetHook(Hook::None);
    // Held where it aimed while it charges and fires.
    SetHook(Hook::Hold);
    const BossController* c = controller.Get();
    const bool crazy = c && c->isCrazyUp();
    const Data_ActionShootCannon& d = dataShootCannon;
    chargeTime_ = crazy ? d.timeChargeCannonCrazy : d.timeChargeCannonNormal;
    // The length is set before the effect starts playing.
    SetDuration(chargeCannonFX.Get(), chargeTime_);
    BossAreas::PlayEffect(chargeCannonFX.Get(), true);
    if (ks::SkeletonAnimation* s = BossAttackParts::SkeletonWith(gameObject(), animChargeCannon)) {
        auto entry = s->SetAnimation(0, animChargeCannon, false);
        // Speeds the animation up to fit the shorter charge: a normal time of 2 s and a crazy time
        // of 1.25 s give a scale of 1.6, so it still ends as the counter does.
        if (crazy) entry->SetTimeScale(d.timeChargeCannonNormal / d.timeChargeCannonCrazy);
        // The release is queued here behind the charge, so Fire does not start it; Fire only times
        // it.
        if (s->GetSkeleton().GetData().FindAnimation(animReleasePowerCannon))
            s->GetState().AddAnimation(0, animReleasePowerCannon, false, 0.0f);
    }
    counter = chargeTime_;
    state = CHARGING;
}

void AI_ActionShootCanon::Fire() {
    BossAreas::PlayEffect(chargeCannonFX.Get(), false);
    SetBeam(true);
    BossAreas::PlayEffect(DoneLazerFX.Get(), true);
    ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject());
    // One handler for the whole release, however many times the cannon fires.
    if (s && !eventHandler_) {
        ks::Ref<AI_ActionShootCanon> self(this);
        eventHandler_ = s->GetState().onEvent.Add([self](ks::TrackEntry&, const ks::AnimationEvent& e) {
            if (self) self->OnAnimationEvent(e);
        });
    }
    // Without a skeleton, or with a release that has no length, the beam stage lasts 0.8 s, so the
    // attack still moves on.
    const float release = s ? s->GetDuration(animReleasePowerCannon) : 0.0f;
    counter = release > 0.0f ? release : 0.8f;
    state = RELEASE_POWER;
}

// Only the beam ends here; the stage itself runs on until its counter is used up. The state check
// drops an end-shot event that arrives in another stage.
void AI_ActionShootCanon::OnAnimationEvent(const ks::AnimationEvent& e) {
    if (e.name != eventEndShot || state != RELEASE_POWER) return;
    SetBeam(false);
}

// Switches the object and its damage area together. With no beam object the attack keeps its
// timing and simply has nothing to switch.
void AI_ActionShootCanon::SetBeam(bool on) {
    ks::GameObject* beam = objGunDamage.Get();
    if (!beam) return;
    beam->SetActive(on);
    BossAreas::Switch(beam, on);
}

// The bone hook goes first, or its next update would write over the rest angle set at the end.
// Both ids are cleared even if the skeleton is gone, so the next entry can register again.
void AI_ActionShootCanon::Leave() {
    SetHook(Hook::None);
    if (eventHandler_)
        if (ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject()))
            s->GetState().onEvent.Remove(eventHandler_);
    eventHandler_ = 0;
    SetBeam(false);
    BossAreas::PlayEffect(chargeCannonFX.Get(), false);
    BossAreas::PlayEffect(DoneLazerFX.Get(), false);
    cannonAngle_ = defaultAngleCannon;
    if (ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject()))
        if (ks::Bone* bone = FindBone(s->GetSkeleton(), boneToRotate)) bone->rotation = defaultAngleCannon;
}

void AI_ActionShootCanon::OnExitState() {
    Leave();
}

void AI_ActionShootCanon::OnDisable() {
    Leave();
}
