/*
 * Sweeps a line of fire from +45 to -45 degrees around the boss. Entering the state arms the
 * damage and shows a dim, harmless line; when the warning time runs out, StartSweep hooks into the
 * skeleton and starts the shot animation. PerformAction then moves eulerZ, which both the line and
 * the cannon bone follow, while animation events switch the fire on and off. A short pause and a
 * quick return to 0 end the action, and Leave undoes the hooks, the fire and the bone turn on
 * every way out.
 */
#include "bosses/AI_ActionFireLine.h"

#include "bosses/BossAim.h"
#include "bosses/BossAreas.h"
#include "bosses/BossAttackParts.h"
#include "bosses/BossController.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// Degrees the fire cannon bone turns toward the line per bone update.
constexpr float kBoneStep = 10.0f;
// Half the arc: the full sweep covers 90 degrees.
constexpr float kHalfSweep = 45.0f;
}  // namespace

void AI_ActionFireLine::Initialization() {
    rotateSpeed = dataFireLine.speedRotate;
    controller = BossController::Find(gameObject());
    // The rest angle is read once here, before any turning, because the handler adds its turn to
    // it and Leave restores it.
    if (ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject()))
        if (const ks::Bone* b = s->GetSkeleton().FindBone(boneToRotate)) boneRest_ = b->rotation;
    BossAreas::Arm(damageFireArea.Get(), gameObject(), dataFireLine.damageFire);
    SetFire(false);
}

void AI_ActionFireLine::OnEnterState() {
    fireLineState = SPLIT_FIRE;
    eulerZ = kHalfSweep;
    boneTurn_ = 0.0f;
    const BossController* c = controller.Get();
    const bool crazy = c && c->isCrazyUp();
    BossAreas::Arm(damageFireArea.Get(), gameObject(),
                   crazy ? dataFireLine.damageFireCrazy : dataFireLine.damageFire);
    // Must come before ShowWarning, since switching the fire off also hides the line that the
    // warning needs visible.
    SetFire(false);
    PlaceLine();
    // A player is shown where the fire will start before it burns.
    counter = kWarningSeconds;
    ShowWarning(true);
}

void AI_ActionFireLine::StartSweep() {
    ShowWarning(false);
    ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject());
    if (!s) {
        // Nothing to say when the fire starts: it burns for the whole sweep.
        SetFire(true);
        return;
    }
    ks::Ref<AI_ActionFireLine> self(this);
    // A non-zero id means the handler is already attached, so it is never added twice. The checked
    // self reference covers a skeleton that outlives this action.
    if (!boneHandler_ && s->GetSkeleton().FindBone(boneToRotate))
        boneHandler_ = s->onUpdateLocal.Add([self](ks::Skeleton& skeleton) {
            if (!self) return;
            self->boneTurn_ = BossAim::StepToward(self->boneTurn_, self->eulerZ, kBoneStep);
            if (ks::Bone* b = skeleton.FindBone(self->boneToRotate))
                b->rotation = self->boneRest_ + self->boneTurn_;
        });
    if (!eventHandler_)
        eventHandler_ = s->GetState().onEvent.Add([self](ks::TrackEntry&, const ks::AnimationEvent& e) {
            if (!self) return;
            if (e.name == self->eventStartFire) self->SetFire(true);
            if (e.name == self->eventStopFire) self->SetFire(false);
        });
    if (BossAttackParts::SkeletonWith(gameObject(), animFireShot)) {
        auto entry = s->SetAnimation(1, animFireShot, false);
        // The animation's fire lasts about as long as the sweep.
        entry->SetTimeScale(rotateSpeed / kHalfSweep);
    } else {
        // Without the animation no start event will come, so the fire is lit directly.
        SetFire(true);
    }
}

// The line's look at a third of its strength and the cannon's flames, with the damage area off.
void AI_ActionFireLine::ShowWarning(bool on) {
    warning_ = on;
    ks::GameObject* line = damageFireArea.Get();
    ks::SpriteRenderer* look = line ? line->GetComponentInChildren<ks::SpriteRenderer>(true) : nullptr;
    // A negative value means the original strength has not been read yet. Reading it only once
    // keeps repeated warnings from dimming the line further.
    if (look && lookAlpha_ < 0.0f) lookAlpha_ = look->color.a;
    if (look) look->color.a = on ? lookAlpha_ / 3.0f : lookAlpha_;
    if (!on) {
        // Hidden again until the animation says the fire starts.
        if (line && !BossAreas::IsLive(line)) line->SetActive(false);
        return;
    }
    // The damage goes off before the line is made visible, so the warning cannot hurt.
    BossAreas::Switch(line, false);
    if (line) line->SetActive(true);
    if (ks::GameObject* fx = fxFire.Get(); fx && !fx->activeSelf()) BossAreas::PlayEffect(fx, true);
}

void AI_ActionFireLine::PlaceLine() {
    if (ks::GameObject* line = damageFireArea.Get())
        line->transform().SetRotation(transform().rotation() + eulerZ);
}

void AI_ActionFireLine::PerformAction() {
    if (isDoneAction) return;
    const float dt = BossAttackParts::FrameTime(*this);
    switch (fireLineState) {
        case SPLIT_FIRE:
            if (warning_) {
                counter -= dt;
                if (counter <= 0.0f) StartSweep();
                return;
            }
            eulerZ -= dt * rotateSpeed;
            PlaceLine();
            if (eulerZ > -kHalfSweep) return;
            // The sweep is over whether or not the stop event came.
            SetFire(false);
            fireLineState = WAIT_FOR_DONE_FX;
            counter = 0.2f;
            return;
        case WAIT_FOR_DONE_FX:
            counter -= dt;
            if (counter <= 0.0f) fireLineState = ROTATE_BACK;
            return;
        case ROTATE_BACK:
            // The return runs at three times the sweep speed: at speed 45, going from -45 to 0
            // takes about a third of a second. The line is hidden by now, so only the bone
            // follows.
            eulerZ += dt * rotateSpeed * 3.0f;
            if (eulerZ < 0.0f) return;
            eulerZ = 0.0f;
            Leave();
            isDoneAction = true;
            return;
    }
}

void AI_ActionFireLine::SetFire(bool on) {
    BossAreas::Switch(damageFireArea.Get(), on);
    if (ks::GameObject* fx = fxFire.Get()) {
        // Flames already playing from the warning are left running and not restarted.
        if (on && !fx->activeSelf()) BossAreas::PlayEffect(fx, true);
        if (!on) BossAreas::PlayEffect(fx, false);
    }
    // The flames show only while they burn.
    if (ks::GameObject* line = damageFireArea.Get()) line->SetActive(on);
}

// Can run several times for one attack, at the end of the return and again on exit or disable.
// Zeroing the ids makes later calls skip the removal and lets the next StartSweep attach its
// handlers again.
void AI_ActionFireLine::Leave() {
    ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject());
    if (s && boneHandler_) s->onUpdateLocal.Remove(boneHandler_);
    if (s && eventHandler_) s->GetState().onEvent.Remove(eventHandler_);
    boneHandler_ = 0;
    eventHandler_ = 0;
    ShowWarning(false);
    SetFire(false);
    if (s)
        if (ks::Bone* b = s->GetSkeleton().FindBone(boneToRotate)) b->rotation = boneRest_;
}

void AI_ActionFireLine::OnExitState() {
    Leave();
}

void AI_ActionFireLine::OnDisable() {
    Leave();
}
