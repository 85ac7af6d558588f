/*
 * Runs boss 1's machine gun and dash attacks as brain actions. Initialization prepares guns, dash
 * component and damage area; OnEnterState starts the animations and one event handler;
 * PerformAction counts down until isDoneAction. Animation events time the shots and the jump back,
 * while the counters decide when a phase or attack ends, so a missing animation cannot hang it.
 * Leave undoes the state changes and runs from both OnExitState and OnDisable, so it must stand
 * being called twice.
 */
#include "bosses/BossOneAttacks.h"

#include "bosses/BossAreas.h"
#include "bosses/BossAttackParts.h"
#include "bosses/BossOneMachineGun.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterDash2D.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

namespace {

// Plays `name` once on `track` so that it lasts `seconds`; false without the animation.
bool PlayLasting(ks::GameObject& boss, int track, const std::string& name, float seconds) {
    ks::SkeletonAnimation* s = BossAttackParts::SkeletonWith(boss, name);
    if (!s) return false;
    auto entry = s->SetAnimation(track, name, false);
    const float d = s->GetDuration(name);
    // The scale is clip length over wanted time: a 2.4 s clip that must last 1.2 s plays at 2. A
    // zero on either side leaves the speed alone and avoids a division by zero.
    if (d > 0.0f && seconds > 0.0f) entry->SetTimeScale(d / seconds);
    return true;
}

void RemoveEventHandler(ks::GameObject& boss,
                        ks::AnimSignal<ks::TrackEntry&, const ks::AnimationEvent&>::Id& id) {
    // The id is cleared even when the skeleton is gone, which makes a second call harmless and
    // lets the next entry register again.
    if (id)
        if (ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(boss)) s->GetState().onEvent.Remove(id);
    id = 0;
}

}  // namespace

void AI_ActionShootMachineGun::Initialization() {
    ks::Character* boss = gameObject().GetComponent<ks::Character>();
    for (BossOneMachineGun* gun : {positionShootLeftGun.Get(), positionShootRighttGun.Get()}) {
        if (!gun) continue;
        gun->owner = boss;
        // The damage is copied here, so a later change to the record does not reach the guns until
        // this runs again.
        gun->damageGun = dataMachineGun.damage;
    }
}

void AI_ActionShootMachineGun::OnEnterState() {
    counter = dataMachineGun.timeInState;
    ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject());
    // A second entry without an exit keeps the handler it has; two handlers would fire every shot
    // twice.
    if (s && !eventHandler_) {
        ks::Ref<AI_ActionShootMachineGun> self(this);
        eventHandler_ = s->GetState().onEvent.Add([self](ks::TrackEntry& entry, const ks::AnimationEvent& e) {
            if (!self || e.name != self->eventShoot) return;
            // Both animations send the same event name, so the track tells the guns apart: 0 is
            // left, 1 is right. The animations below must stay on these tracks.
            if (entry.GetTrackIndex() == 0)
                self->Fire(self->positionShootLeftGun.Get(), self->leftMuzzleBone);
            if (entry.GetTrackIndex() == 1)
                self->Fire(self->positionShootRighttGun.Get(), self->rightMuzzleBone);
        });
    }
    if (ks::SkeletonAnimation* left = BossAttackParts::SkeletonWith(gameObject(), animShootLeftMachineGun))
        left->SetAnimation(0, animShootLeftMachineGun, false);
    if (ks::SkeletonAnimation* right = BossAttackParts::SkeletonWith(gameObject(), animShootRightMachineGun))
        right->SetAnimation(1, animShootRightMachineGun, false);
}

void AI_ActionShootMachineGun::Fire(BossOneMachineGun* gun, const std::string& bone) {
    if (!gun) return;
    // The gun is moved to the muzzle bone just before the shot, so the bullet starts where the
    // animation holds the barrel at that moment.
    if (ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject()))
        if (auto w = s->GetBoneWorld(bone)) gun->transform().SetPosition(w->position);
    gun->Shoot();
}

void AI_ActionShootMachineGun::PerformAction() {
    if (isDoneAction) return;
    counter -= BossAttackParts::FrameTime(*this);
    if (counter <= 0.0f) isDoneAction = true;
}

void AI_ActionShootMachineGun::Leave() {
    RemoveEventHandler(gameObject(), eventHandler_);
}

void AI_ActionShootMachineGun::OnExitState() {
    Leave();
}

void AI_ActionShootMachineGun::OnDisable() {
    Leave();
}

void AI_ActionDash::Initialization() {
    // An assigned dash component wins, then one already on the boss; a new one is added only when
    // both are lacking.
    if (!dash2D) dash2D = gameObject().GetComponent<ks::CharacterDash2D>();
    if (!dash2D) dash2D = gameObject().AddComponent<ks::CharacterDash2D>();
    if (!characterBox) characterBox = gameObject().GetComponent<ks::Collider>();
    // The rush covers the visible height less 4 units: from the top of the screen to near its foot.
    const ks::Camera* cam = ks::Camera::Main(gameObject().scene());
    // orthographicSize is half the visible height: 8 gives 16 and a rush of 12. Without a camera
    // 16 is assumed, and the rush never falls below 1 unit.
    const float height = cam ? 2.0f * cam->orthographicSize : 16.0f;
    rushDistance_ = height - 4.0f > 1.0f ? height - 4.0f : 1.0f;
    BossAreas::Arm(damageDash.Get(), gameObject(), dataDash.damage);
    BossAreas::Switch(damageDash.Get(), false);
}

void AI_ActionDash::OnEnterState() {
    state = CHARGING;
    jumped_ = false;
    // Taken before the rush moves the boss, since JumpBack measures its way home from this point.
    startPos_ = transform().position();
    ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject());
    if (s && !eventHandler_) {
        ks::Ref<AI_ActionDash> self(this);
        eventHandler_ = s->GetState().onEvent.Add([self](ks::TrackEntry&, const ks::AnimationEvent& e) {
            // The state test ignores a jump event sent by the charge or dash clip.
            if (self && e.name == self->eventJump && self->state == JUMP_BACK) self->JumpBack();
        });
    }
    // The result is not needed: the counter runs on chargeTime, so the phase lasts as long without
    // the clip.
    PlayLasting(gameObject(), 0, animChargeDash, dataDash.chargeTime);
    counter = dataDash.chargeTime;
}

void AI_ActionDash::PerformAction() {
    if (isDoneAction) return;
    counter -= BossAttackParts::FrameTime(*this);
    if (counter > 0.0f) return;
    switch (state) {
        case CHARGING:
            StartDash();
            return;
        case DASH:
            StartJumpBack();
            return;
        case JUMP_BACK:
            BossAreas::Switch(damageDash.Get(), false);
            BossAreas::PlayEffect(fxDash.Get(), false);
            isDoneAction = true;
            return;
    }
}

void AI_ActionDash::StartDash() {
    BossAreas::Switch(damageDash.Get(), true);
    // The body box stays off through the jump back too; Leave turns it on again.
    if (ks::Collider* box = characterBox.Get()) box->SetEnabled(false);
    PlayLasting(gameObject(), 0, animDash, dataDash.dashDuration);
    state = DASH;
    counter = dataDash.dashDuration;
    if (ks::CharacterDash2D* d = dash2D.Get()) {
        d->dashDirection = {0.0f, -1.0f};
        d->dashDistance = rushDistance_;
        d->dashDuration = dataDash.dashDuration;
        d->StartDash();
    }
    BossAreas::PlayEffect(fxDash.Get(), true);
}

void AI_ActionDash::StartJumpBack() {
    state = JUMP_BACK;
    ks::SkeletonAnimation* s = BossAttackParts::SkeletonWith(gameObject(), animJumpBackToStartPos);
    const float d = s ? s->GetDuration(animJumpBackToStartPos) : 0.0f;
    if (s) s->SetAnimation(0, animJumpBackToStartPos, false);
    // An 0.8 s clip with a wait of 0.3 s gives 1.1 s; without a clip 0.5 s stands in for its
    // length. This must be set before JumpBack, which works out its duration from it.
    counter = (d > 0.0f ? d : 0.5f) + dataDash.timeWaitToJumpBack;
    // Without the animation (or its event) the jump starts now.
    if (!s || !BossAttackParts::HasEvent(*s, animJumpBackToStartPos, eventJump)) JumpBack();
}

void AI_ActionDash::JumpBack() {
    // One jump per attack, however often the event comes.
    if (jumped_) return;
    jumped_ = true;
    ks::CharacterDash2D* d = dash2D.Get();
    if (!d) return;
    // Back the way it came, as far as it went (a wall or the soldier may have stopped it short).
    const ks::Vec2 back = startPos_ - transform().position();
    // What is left of the clip: if the event comes 0.2 s into the 1.1 s above, 0.9 - 0.3 leaves
    // 0.6 s, so the boss lands as the clip ends and then waits.
    const float duration = counter - dataDash.timeWaitToJumpBack;
    // A boss that hardly moved has no direction to normalize, and a spent clip leaves no time to
    // jump in.
    if (back.Length() < 0.01f || duration <= 0.0f) return;
    d->dashDirection = back.Normalized();
    d->dashDistance = back.Length();
    d->dashDuration = duration;
    d->StartDash();
}

void AI_ActionDash::Leave() {
    RemoveEventHandler(gameObject(), eventHandler_);
    BossAreas::Switch(damageDash.Get(), false);
    BossAreas::PlayEffect(fxDash.Get(), false);
    if (ks::Collider* box = characterBox.Get()) box->SetEnabled(true);
    // An attack cut short in mid-rush would otherwise let the dash carry on into the next action.
    if (ks::CharacterDash2D* d = dash2D.Get(); d && d->IsDashing()) d->StopDash();
}

void AI_ActionDash::OnExitState() {
    Leave();
}

void AI_ActionDash::OnDisable() {
    Leave();
}
