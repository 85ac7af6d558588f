/*
 * Drives two timed attacks from their records: one turns, dashes and fires a ring of bullets, the
 * other follows the target and fires from two muzzles at once. Initialization looks up the
 * controller and the gun that both attacks share, OnEnterState loads the countdowns, and
 * PerformAction takes deltaTime off them until isDoneAction is set. A missing target changes the
 * aim or stops the firing, but not the length of the attack. Because the gun is shared, each
 * attack writes its own damageGun before it fires.
 */
#include "bosses/BossTwoAttacks.h"

#include <algorithm>

#include "bosses/BossAim.h"
#include "bosses/BossAreas.h"
#include "bosses/BossController.h"
#include "bosses/BossParts.h"
#include "bosses/BossRecordReader.h"
#include "bosses/BossTwoGun.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterDash2D.h"

namespace {
constexpr float kMaxSeconds = 60.0f;
constexpr int kMaxDamage = 1000;

ks::Vec2 Position(ks::GameObject& o) {
    return o.transform().position();
}

// Where a shot leaves from: the bone's world position, or the boss itself.
ks::Vec2 Muzzle(ks::GameObject& boss, const std::string& bone) {
    if (ks::SkeletonAnimation* s = BossParts::SkeletonOf(boss))
        if (auto w = s->GetBoneWorld(bone)) return w->position;
    return Position(boss);
}
}  // namespace

// Whichever attack initializes first adds the gun and the other finds the same one, so their order
// does not matter. The owner is looked up again on each call.
BossTwoGun* FindBossGun(ks::GameObject& boss) {
    BossTwoGun* gun = boss.GetComponent<BossTwoGun>();
    if (!gun) gun = boss.AddComponent<BossTwoGun>();
    gun->owner = boss.GetComponent<ks::Character>();
    return gun;
}

void Data_ActionDashAndShoot::Read(BossRecordReader& r) {
    r.Int("damageGun", damageGun, 0, kMaxDamage);
    r.Int("damageDash", damageDash, 0, kMaxDamage);
    // The lower bound keeps the turn step finite: at 0.05 s it is 7 / 0.05 = 140, at the default 1
    // s it is 7.
    r.Float("timeAimBeforeDash", timeAimBeforeDash, 0.05f, kMaxSeconds);
    r.Float("timeToDash", timeToDash, 0.05f, kMaxSeconds);
    // Zero is allowed here, since nothing divides by it: the attack then ends on the call after
    // the ring.
    r.Float("timeAfterDash", timeAfterDash, 0.0f, kMaxSeconds);
}

void Data_ShootRandomToTarget::Read(BossRecordReader& r) {
    r.Float("shootDuration", shootDuration, 0.05f, kMaxSeconds);
    r.Float("shootInterval", shootInterval, 0.05f, kMaxSeconds);
    r.Int("damageGun", damageGun, 0, kMaxDamage);
}

void AI_ActionDashAndShoot::Initialization() {
    controller = BossController::Find(gameObject());
    gun = FindBossGun(gameObject());
    if (!gameObject().GetComponent<ks::CharacterDash2D>()) gameObject().AddComponent<ks::CharacterDash2D>();
    // The damage is copied from the record here, so the record has to be read before
    // Initialization. The area then stays off until the dash starts.
    BossAreas::Arm(damageOnTouch.Get(), gameObject(), dataDashAndShoot.damageDash);
    BossAreas::Switch(damageOnTouch.Get(), false);
}

void AI_ActionDashAndShoot::OnEnterState() {
    counter = dataDashAndShoot.timeAimBeforeDash;
    BossParts::Play(gameObject(), 0, animIdle, true);
    state = AIM;
    const BossController* c = controller.Get();
    ks::GameObject* t = c ? c->target.Get() : nullptr;
    // The position is taken once, so a player who moves during the aim can dodge the dash. With no
    // target it is the boss's own place, which leaves no direction and leads to the fallback in
    // PerformAction.
    targetPos = t ? Position(*t) : Position(gameObject());
}

void AI_ActionDashAndShoot::PerformAction() {
    if (isDoneAction) return;
    const float dt = engine().time().deltaTime;
    counter -= dt;
    ks::Transform& self = transform();
    switch (state) {
        case AIM: {
            direction = targetPos - Position(gameObject());
            const float a = BossAim::AimAngle(direction);
            // The step depends on the aim time but not on deltaTime, so it applies per call: 7 for
            // an aim of 1 s, 14 for 0.5 s.
            self.SetRotation(
                BossAim::StepToward(self.rotation(), a, 7.0f / dataDashAndShoot.timeAimBeforeDash));
            ShowWarning();
            if (counter > 0.0f) return;
            if (ks::GameObject* w = warning.Get()) w->SetActive(false);
            if (BossParts::Play(gameObject(), 0, animDash, false))
                if (ks::SkeletonAnimation* s = BossParts::SkeletonOf(gameObject()))
                    s->GetState().AddAnimation(0, animIdle, true, 0.0f);
            // The countdown equals dashDuration below, so the DASH state waits as long as the dash
            // is set to take.
            counter = dataDashAndShoot.timeToDash;
            // A player standing on the boss gives no direction: the dash goes the way the boss faces.
            ks::Vec2 along = direction.Length() > 1e-3f ? direction.Normalized()
                                                        : ks::Vec2::FromAngle(self.rotation() - 90.0f);
            if (ks::CharacterDash2D* dash = gameObject().GetComponent<ks::CharacterDash2D>()) {
                dash->dashDistance = dashDistance;
                dash->dashDirection = along;
                dash->dashDuration = dataDashAndShoot.timeToDash;
                dash->StartDash();
            }
            BossAreas::Switch(damageOnTouch.Get(), true);
            state = DASH;
            return;
        }
        case DASH: {
            if (counter > 0.0f) return;
            BossAreas::Switch(damageOnTouch.Get(), false);
            // The ring leaves from the boss's position where the dash ended, not from the muzzles.
            // The damage is set now because the other attack may have used the gun since.
            if (BossTwoGun* g = gun.Get()) {
                g->damageGun = dataDashAndShoot.damageGun;
                for (float angle : BossAim::RingAngles(amountBulletShootOut))
                    g->Shoot(Position(gameObject()), angle);
            }
            counter = dataDashAndShoot.timeAfterDash;
            state = SHOOT_AROUND;
            return;
        }
        case SHOOT_AROUND:
            if (counter <= 0.0f) isDoneAction = true;
            return;
    }
}

// Called on each aiming frame, with the direction PerformAction has just computed. The marker goes
// no further than the dash reaches: with dashDistance 3, a player 5 units away is marked 3 units
// from the boss.
void AI_ActionDashAndShoot::ShowWarning() {
    ks::GameObject* w = warning.Get();
    if (!w) return;
    const ks::Vec2 from = Position(gameObject());
    const float reach = std::min(direction.Length(), dashDistance);
    const ks::Vec2 along = direction.Length() > 1e-3f ? direction.Normalized() : ks::Vec2{0.0f, -1.0f};
    w->SetActive(true);
    w->transform().SetPosition(from + along * reach);
    w->transform().SetRotation(0.0f);
}

// Both OnExitState and OnDisable come here, possibly one after the other, so each step must bear
// repeating; StopDash is called only while a dash is running.
void AI_ActionDashAndShoot::Leave() {
    // Left early (death): the dash does not go on without the attack, nor its damage or warning.
    BossAreas::Switch(damageOnTouch.Get(), false);
    if (ks::GameObject* w = warning.Get()) w->SetActive(false);
    if (ks::CharacterDash2D* dash = gameObject().GetComponent<ks::CharacterDash2D>();
        dash && dash->IsDashing())
        dash->StopDash();
}

void AI_ActionDashAndShoot::OnExitState() {
    Leave();
}

void AI_ActionDashAndShoot::OnDisable() {
    Leave();
}

void AI_ActionShootRandomToTarget::Initialization() {
    controller = BossController::Find(gameObject());
    gun = FindBossGun(gameObject());
}

void AI_ActionShootRandomToTarget::OnEnterState() {
    counter = dataShootRandom.shootDuration;
    // The first pair waits a full interval. With the defaults, 2 s at 0.3 s apart, that gives at
    // most six pairs.
    counterShootInterval = dataShootRandom.shootInterval;
    if (BossTwoGun* g = gun.Get()) g->damageGun = dataShootRandom.damageGun;
}

void AI_ActionShootRandomToTarget::PerformAction() {
    if (isDoneAction) return;
    const float dt = engine().time().deltaTime;
    counter -= dt;
    const BossController* c = controller.Get();
    ks::GameObject* t = c ? c->target.Get() : nullptr;
    if (t) {
        const float a = BossAim::AimAngle(Position(*t) - Position(gameObject()));
        transform().SetRotation(BossAim::StepToward(transform().rotation(), a, 10.0f));
        // Only time with a target counts toward the next pair, while the attack's own countdown
        // above runs regardless.
        counterShootInterval -= dt;
        if (counterShootInterval <= 0.0f) {
            counterShootInterval = dataShootRandom.shootInterval;
            ks::Random& random = engine().random();
            // r from 88 to 91 inclusive: a − r lies 1 degree one side to 2 the other of a − 90.
            const int r = random.Range(88, 92), r2 = random.Range(88, 92);
            if (BossTwoGun* g = gun.Get()) {
                // The angle is measured from the boss's position and used for both muzzles, so the
                // two shots fly almost parallel instead of meeting at the player. Each has its own
                // random offset.
                g->Shoot(Muzzle(gameObject(), leftGunTransf), a - static_cast<float>(r));
                g->Shoot(Muzzle(gameObject(), rightGunTransf), a - static_cast<float>(r2));
            }
            // Three separate tracks let both guns' animations play at once over the idle.
            BossParts::Play(gameObject(), 0, animIdle, false);
            BossParts::Play(gameObject(), 1, animLeftGun, false);
            BossParts::Play(gameObject(), 2, animRightGun, false);
        }
    }
    if (counter <= 0.0f) isDoneAction = true;
}
