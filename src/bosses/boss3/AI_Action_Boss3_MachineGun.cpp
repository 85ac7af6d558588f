/*
 * Fires two launchers on cue from the arm animations for a fixed time. OnEnterState picks the
 * rocket count, starts the arms and listens for their shoot events; PerformAction only counts
 * down, so the end does not depend on the animations. OnExitState stops the listening and clears
 * the tracks.
 */
#include "bosses/boss3/AI_Action_Boss3_MachineGun.h"

#include "bosses/BossAttackParts.h"
#include "bosses/boss3/Boss3_Rocket.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"

void AI_Action_Boss3_MachineGun::Initialization() {
    for (Boss3_Rocket* gun : {positionShootLeftGun.Get(), positionShootRighttGun.Get()}) {
        if (!gun) continue;
        gun->owner = &gameObject();
        // Damage and spread are set only here, while the rocket count is chosen again on each
        // entry.
        gun->damageGun = dataMachineGun.damage;
        gun->ProjectilesPerShot = dataMachineGun.NumberRocket;
        gun->SpreadZ = static_cast<float>(dataMachineGun.Spear);
    }
}

void AI_Action_Boss3_MachineGun::OnEnterState() {
    counter = dataMachineGun.timeInState;
    const bool crazy = isCrazy && isCrazy();
    for (Boss3_Rocket* gun : {positionShootLeftGun.Get(), positionShootRighttGun.Get()})
        if (gun)
            gun->ProjectilesPerShot = crazy ? dataMachineGun.NumberRocketCrazy : dataMachineGun.NumberRocket;
    ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject());
    const bool left = s && BossAttackParts::HasEvent(*s, animShootLeftMachineGun, eventShoot);
    const bool right = s && BossAttackParts::HasEvent(*s, animShootRightMachineGun, eventShoot);
    // An arm without its animation or event fires once at once, so the attack is never empty.
    if (!left)
        if (Boss3_Rocket* gun = positionShootLeftGun.Get()) gun->UseWeapon();
    if (!right)
        if (Boss3_Rocket* gun = positionShootRighttGun.Get()) gun->UseWeapon();
    // Without a skeleton both arms have already fired above, and the attack just waits out its
    // time.
    if (!s) return;
    // Removes a handler left from an earlier entry; two of them would fire each launcher twice per
    // event.
    DropHandler();
    ks::Ref<AI_Action_Boss3_MachineGun> self(this);
    // This signal belongs to the whole animation state, so events of other tracks and names arrive
    // too. The track index must match the SetAnimation calls below: 0 for left, 1 for right.
    handler_ = s->GetState().onEvent.Add([self](ks::TrackEntry& entry, const ks::AnimationEvent& e) {
        if (!self || e.name != self->eventShoot) return;
        Boss3_Rocket* gun = entry.GetTrackIndex() == 0   ? self->positionShootLeftGun.Get()
                            : entry.GetTrackIndex() == 1 ? self->positionShootRighttGun.Get()
                                                         : nullptr;
        if (gun) gun->UseWeapon();
    });
    if (left) s->SetAnimation(0, animShootLeftMachineGun, false);
    if (right) s->SetAnimation(1, animShootRightMachineGun, false);
    BossAttackParts::PlayIfChanged(s, 2, Anim_IDle, true);
}

void AI_Action_Boss3_MachineGun::PerformAction() {
    if (isDoneAction) return;
    counter -= BossAttackParts::FrameTime(*this);
    if (counter <= 0.0f) isDoneAction = true;
}

void AI_Action_Boss3_MachineGun::DropHandler() {
    if (handler_ == 0) return;
    if (ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject()))
        s->GetState().onEvent.Remove(handler_);
    handler_ = 0;
}

void AI_Action_Boss3_MachineGun::OnExitState() {
    DropHandler();
    if (ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject())) s->GetState().ClearTracks();
}
