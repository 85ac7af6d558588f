/*
 * Turns the boss toward where the soldier stood on entry, then fires both launchers at each event
 * of the shooting animation. PerformAction drives the two states: in AIM rotatePercent grows from
 * 0 to 1, and reaching 1 calls StartShooting, which starts the countdown that ends the action. The
 * event handler lives on the skeleton's animation state, so OnExitState must remove it.
 */
#include "bosses/boss5/AI_Action_Boss5_MachineGun.h"

#include "bosses/BossAttackParts.h"
#include "bosses/boss3/Boss3Rules.h"
#include "bosses/boss3/Boss3_Rocket.h"
#include "bosses/boss5/Boss5Rules.h"
#include "combat/RotationMath.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

void AI_Action_Boss5_MachineGun::Initialization() {
    for (Boss3_Rocket* gun : {positionShootLeftGun.Get(), positionShootRighttGun.Get()}) {
        if (!gun) continue;
        gun->owner = &gameObject();
        gun->damageGun = dataMachineGun.damage;
        gun->ProjectilesPerShot = dataMachineGun.NumberRocket;
        gun->SpreadZ = static_cast<float>(dataMachineGun.Spear);
    }
}

void AI_Action_Boss5_MachineGun::OnEnterState() {
    ks::GameObject* target = BossAttackParts::TargetOf(*this);
    currentAngle = transform().rotation();
    // The angle is taken once, so the soldier can leave the line of fire during the turn. Without
    // a target start and end are equal and the boss keeps its facing.
    targetAngle =
        target ? Boss3Rules::AimAngle(transform().position(), target->transform().position()) : currentAngle;
    rotatePercent = 0.0f;
    Shoot_State = SHOOT_STATE::AIM;
}

void AI_Action_Boss5_MachineGun::PerformAction() {
    const float dt = BossAttackParts::FrameTime(*this);
    if (Shoot_State == SHOOT_STATE::SHOOT) {
        counter -= dt;
        if (counter <= 0.0f) isDoneAction = true;
        return;
    }
    // Applied before the percentage advances, so the first frame shows the start angle and the
    // last step is left to StartShooting, which sets the exact target angle.
    transform().SetRotation(RotationMath::Slerp(currentAngle, targetAngle, rotatePercent));
    // By elapsed time: entered on a paused frame the turn still ends (the old step of "entry frame
    // time ÷ rotateTime" was 0 there and the barrage never fired).
    rotatePercent = Boss5Rules::AdvanceTurn(rotatePercent, dt, rotateTime);
    // Compares the start with the target, not the present angle, so one animation holds for the
    // whole turn: walk from 1 degree up, idle below.
    const bool turning = RotationMath::Between(currentAngle, targetAngle) >= 1.0f;
    BossAttackParts::PlayIfChanged(BossAttackParts::SkeletonOf(gameObject()), 0,
                                   turning ? Anim_Walk : Anim_IDle, true);
    if (rotatePercent >= 1.0f) StartShooting();
}

void AI_Action_Boss5_MachineGun::StartShooting() {
    transform().SetRotation(targetAngle);
    // The countdown starts after the turn: with timeInState 1.5 the attack lasts the turn plus 1.5
    // s.
    counter = dataMachineGun.timeInState;
    Shoot_State = SHOOT_STATE::SHOOT;
    ks::SkeletonAnimation* skeleton = BossAttackParts::SkeletonWith(gameObject(), Anim_Shoot);
    // Without the animation or its event nothing would ever fire: fire once at once instead.
    if (!skeleton || !BossAttackParts::HasEvent(*skeleton, Anim_Shoot, eventShoot)) {
        Shoot();
        return;
    }
    // Keeps a single handler attached; two would fire both launchers twice per event.
    DropHandler();
    ks::Ref<AI_Action_Boss5_MachineGun> self(this);
    handler_ = skeleton->GetState().onEvent.Add([self](ks::TrackEntry& entry, const ks::AnimationEvent& e) {
        if (self && entry.GetTrackIndex() == 0 && e.name == self->eventShoot) self->Shoot();
    });
    skeleton->SetAnimation(0, Anim_Shoot, false);
    BossAttackParts::PlayIfChanged(skeleton, 1, Anim_IDle, true);
}

void AI_Action_Boss5_MachineGun::Shoot() {
    for (Boss3_Rocket* gun : {positionShootLeftGun.Get(), positionShootRighttGun.Get()}) {
        if (!gun) continue;
        // Both launchers take the boss's rotation before firing, so their fans have parallel
        // centre lines and any turn left from an earlier shot is discarded.
        gun->transform().SetRotation(transform().rotation());
        gun->UseWeapon();
    }
}

void AI_Action_Boss5_MachineGun::DropHandler() {
    if (handler_ == 0) return;
    if (ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject()))
        s->GetState().onEvent.Remove(handler_);
    handler_ = 0;
}

void AI_Action_Boss5_MachineGun::OnExitState() {
    DropHandler();
    // Clears the shooting animation and the idle on track 1, so neither runs on into the next
    // action.
    if (ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject())) s->GetState().ClearTracks();
}
