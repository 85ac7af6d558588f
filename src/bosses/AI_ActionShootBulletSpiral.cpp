/*
 * Runs a timed attack in two stages, a turn toward one remembered point and then a spell of
 * firing, both paced by PerformAction counting down one shared counter. The shots hang on
 * animation events: StartShooting registers a handler, the handler calls FireFan for the matching
 * muzzles, and Leave takes the handler off on finish, exit or disable. The second class keeps this
 * flow, swaps in its own settings through Record and launches its lava balls through OnShot.
 */
#include "bosses/AI_ActionShootBulletSpiral.h"

#include "bosses/BossAim.h"
#include "bosses/BossAttackParts.h"
#include "bosses/BossController.h"
#include "bosses/BossFourThrowLavaBall.h"
#include "bosses/BossTwoGun.h"
#include "combat/Projectile.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/framework/Character.h"

// Five shots over 60 degrees give a spacing of 15 and a start of -120. A single shot has no gaps
// to divide by, so its spacing is 0.
void AI_ActionShootBulletSpiral::SetFan(int amount) {
    bulletAmount = amount;
    const float wide = Record().angleShot;
    angleEachShot = amount > 1 ? wide / static_cast<float>(amount - 1) : 0.0f;
    startAngleShot = -wide / 2.0f - 90.0f;
}

bool AI_ActionShootBulletSpiral::IsCrazy() const {
    const BossController* c = controller.Get();
    return c && c->isCrazyUp();
}

void AI_ActionShootBulletSpiral::Initialization() {
    controller = BossController::Find(gameObject());
    if (BossTwoGun* g = gun.Get()) g->owner = gameObject().GetComponent<ks::Character>();
    SetFan(Record().bulletAmount);
}

void AI_ActionShootBulletSpiral::OnEnterState() {
    const Data_ActionShootBulletSpiral& d = Record();
    if (BossTwoGun* g = gun.Get()) g->damageGun = IsCrazy() ? d.damageGunCrazy : d.damageGunNormal;
    stateShootBulletSpiral = AIM;
    BossAttackParts::PlayIfChanged(BossAttackParts::SkeletonOf(gameObject()), 0, animIdle, true);
    counter = d.timeAimBeforeShoot;
    ks::GameObject* t = BossAttackParts::TargetOf(*this);
    // Taken once per entry, so a soldier who moves during the aim is not followed. With no target
    // the boss aims at a point one unit below itself.
    targetPos = t ? t->transform().position() : transform().position() + ks::Vec2{0.0f, -1.0f};
}

void AI_ActionShootBulletSpiral::PerformAction() {
    if (isDoneAction) return;
    const Data_ActionShootBulletSpiral& d = Record();
    counter -= BossAttackParts::FrameTime(*this);
    if (stateShootBulletSpiral == AIM) {
        const ks::Vec2 delta = targetPos - transform().position();
        // On top of the target there is no direction to take, so the last angle stands.
        if (delta.SqrLength() > 1e-6f) angle = BossAim::AimAngle(delta);
        transform().SetRotation(
            BossAim::StepToward(transform().rotation(), angle, 7.0f / d.timeAimBeforeShoot));
        if (counter <= 0.0f) StartShooting();
        return;
    }
    // The length of the attack comes from timeShoot alone, so it also ends when no animation could
    // be played.
    if (counter > 0.0f) return;
    Leave();
    isDoneAction = true;
}

void AI_ActionShootBulletSpiral::StartShooting() {
    stateShootBulletSpiral = SHOOT;
    counter = Record().timeShoot;
    ks::SkeletonAnimation* s = BossAttackParts::SkeletonWith(gameObject(), animShoot);
    if (!s) {
        // No animation to carry the shot events: every muzzle fires once now.
        for (size_t i = 0; i < transfGun.size(); ++i) FireFan(i);
        return;
    }
    s->SetAnimation(0, animShoot, true);
    // The handler stays registered until Leave; adding a second one would fire each fan twice.
    if (eventHandler_) return;
    ks::Ref<AI_ActionShootBulletSpiral> self(this);
    eventHandler_ = s->GetState().onEvent.Add([self](ks::TrackEntry&, const ks::AnimationEvent& e) {
        // The reference goes empty if the action is destroyed first, and the state check ignores
        // events outside the shooting stage.
        if (!self || self->stateShootBulletSpiral != SHOOT) return;
        for (size_t i = 0; i < self->eventShoot.size(); ++i)
            if (self->eventShoot[i] == e.name) self->FireFan(i);
    });
}

void AI_ActionShootBulletSpiral::FireFan(size_t index) {
    BossTwoGun* g = gun.Get();
    if (!g) return;
    // The boss's own position serves when the index has no muzzle or the skeleton lacks that bone.
    ks::Vec2 from = transform().position();
    if (ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject()); s && index < transfGun.size())
        if (auto w = s->GetBoneWorld(transfGun[index])) from = w->position;
    for (float theta : BossAim::FanAngles(angle, bulletAmount, Record().angleShot))
        if (Projectile* shot = g->Shoot(from, theta)) OnShot(*shot);
}

// Reached from PerformAction and again from OnExitState or OnDisable; clearing the id makes the
// later call do nothing.
void AI_ActionShootBulletSpiral::Leave() {
    if (eventHandler_)
        if (ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject())) {
            s->GetState().onEvent.Remove(eventHandler_);
            // The shooting loop ends with the attack.
            BossAttackParts::PlayIfChanged(s, 0, animIdle, true);
        }
    eventHandler_ = 0;
}

void AI_ActionShootBulletSpiral::OnExitState() {
    Leave();
}

void AI_ActionShootBulletSpiral::OnDisable() {
    Leave();
}

AI_ActionShootBulletOnce::AI_ActionShootBulletOnce() {
    animShoot = "shoot_once";
    eventShoot = {"shoot"};
    transfGun = {"gun_2"};
}

// The base entry must run first, as it sets the gun damage and the aim; the fan is sized on each
// entry because the boss may have turned crazy since the last one.
void AI_ActionShootBulletOnce::OnEnterState() {
    AI_ActionShootBulletSpiral::OnEnterState();
    SetFan(IsCrazy() ? dataShootBulletOnce.amountBulletCrazy : dataShootBulletOnce.bulletAmount);
    damageLavaNow = dataShootBulletOnce.damageLava;
}

void AI_ActionShootBulletOnce::OnShot(Projectile& shot) {
    if (auto* ball = dynamic_cast<BossFourThrowLavaBall*>(&shot)) ball->Launch(*this);
}

// Returns null when the pool is empty and the template cannot be instantiated.
ks::GameObject* AI_ActionShootBulletOnce::GetLavaArea() {
    ks::GameObject* lava = objectPoolLava.New();
    if (!lava) {
        ks::InstantiateParams params;
        // Created inactive so that InitData runs before the pool of lava is switched on.
        params.active = false;
        lava = engine().Instantiate(lavaTemplate, params);
        if (!lava) return nullptr;
        if (LavaArea* area = lava->GetComponent<LavaArea>()) area->InitData(this);
        // Recorded only on creation, so a reused pool is not listed twice.
        made_.emplace_back(lava);
    }
    lava->SetActive(true);
    return lava;
}

void AI_ActionShootBulletOnce::StoreLava(LavaArea& area) {
    objectPoolLava.Store(&area.gameObject());
}
