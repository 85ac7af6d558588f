/*
 * Sets up the ice launcher once from the tuning records, then fires it whenever the shooting
 * animation raises its event. The attack's length comes from a counter started on entry and does
 * not depend on how many shots were fired. The handler sits on the skeleton's shared animation
 * state, so it has to be removed on exit.
 */
#include "bosses/boss5/AI_Action_Boss5_Ice.h"

#include "bosses/BossAttackParts.h"
#include "bosses/boss5/Boss5_IceCicle.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

void AI_Action_Boss5_Ice::Initialization() {
    Boss5_IceCicle* gun = positionGun.Get();
    if (!gun) return;
    gun->owner = &gameObject();
    gun->damageGun = dataMachineGun.damage;
    gun->ProjectilesPerShot = dataMachineGun.NumberRocket;
    gun->SpreadZ = static_cast<float>(dataMachineGun.Spear);
    gun->LifeTime = dataIce.lifeTime;
    gun->SlowPercent = dataIce.slowPercent;
}

void AI_Action_Boss5_Ice::OnEnterState() {
    counter = dataMachineGun.timeInState;
    ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject());
    // Without a skeleton or the event no shot would come, so one fan is fired at once; the counter
    // still runs its full time.
    if (!s || !BossAttackParts::HasEvent(*s, Anim_Shoot, eventShoot)) {
        Shoot();
        return;
    }
    // Removes a handler left from an earlier entry, which would make each event fire twice.
    DropHandler();
    ks::Ref<AI_Action_Boss5_Ice> self(this);
    handler_ = s->GetState().onEvent.Add([self](ks::TrackEntry& entry, const ks::AnimationEvent& e) {
        // The state reports events of every track, so the idle on track 1 must not trigger a shot.
        if (self && entry.GetTrackIndex() == 0 && e.name == self->eventShoot) self->Shoot();
    });
    s->SetAnimation(0, Anim_Shoot, false);
    BossAttackParts::PlayIfChanged(s, 1, Anim_IDle, true);
}

void AI_Action_Boss5_Ice::Shoot() {
    Boss5_IceCicle* gun = positionGun.Get();
    if (!gun) return;
    // Target and rotation are taken anew for each shot.
    gun->target = BossAttackParts::TargetOf(*this);
    gun->transform().SetRotation(transform().rotation());
    gun->UseWeapon();
}

void AI_Action_Boss5_Ice::PerformAction() {
    if (isDoneAction) return;
    counter -= BossAttackParts::FrameTime(*this);
    if (counter <= 0.0f) isDoneAction = true;
}

void AI_Action_Boss5_Ice::DropHandler() {
    if (handler_ == 0) return;
    if (ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject()))
        s->GetState().onEvent.Remove(handler_);
    handler_ = 0;
}

void AI_Action_Boss5_Ice::OnExitState() {
    DropHandler();
    if (ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject())) s->GetState().ClearTracks();
}
