/*
 * Runs the salvo from one clock. Entering hides the rockets and resets the clock, then each frame
 * adds its time, launches the rockets that have fallen due, and finishes once none is still
 * active. Rockets and launchedAt_ are matched by index, so OnEnterState must size the launch times
 * before PerformAction uses them. The same rockets serve every salvo: an inactive one counts as
 * finished.
 */
#include "bosses/boss5/AI_Action_Boss5_Rocket.h"

#include "bosses/BossAttackParts.h"
#include "bosses/boss3/Boss3Rules.h"
#include "bosses/boss5/Boss5Rules.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/framework/DamageOnTouch.h"
#include "platform/framework/StraightProjectile.h"

void AI_Action_Boss5_Rocket::Initialization() {
    timeDelay = DataRocket.timeDelay;
    // Counts what the list already holds, so preset rockets are kept and a repeated call adds none
    // beyond NumberRocket. A null from makeRocket ends the filling, which could otherwise loop for
    // ever.
    while (static_cast<int>(Rockets.size()) < DataRocket.NumberRocket && makeRocket) {
        ks::GameObject* r = makeRocket();
        if (!r) break;
        r->transform().SetParent(&transform(), false);
        r->transform().SetLocalPosition({0.0f, 0.0f});
        r->transform().SetLocalRotation(0.0f);
        Rockets.emplace_back(r);
    }
    for (auto& r : Rockets)
        if (ks::GameObject* o = r.Get())
            for (ks::DamageOnTouch* d : o->GetComponentsInChildren<ks::DamageOnTouch>(true)) {
                d->owner = &gameObject();
                d->damageCaused = DataRocket.Damage;
            }
}

void AI_Action_Boss5_Rocket::OnEnterState() {
    ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject());
    BossAttackParts::PlayIfChanged(s, 0, Anim_shootRocket, true);
    BossAttackParts::PlayIfChanged(s, 1, Anim_Idle, true);
    for (auto& r : Rockets)
        if (ks::GameObject* o = r.Get()) o->SetActive(false);
    launchedAt_.assign(Rockets.size(), 0.0f);
    elapsed_ = 0.0f;
    launched_ = 0;
    allHidden_ = false;
}

void AI_Action_Boss5_Rocket::PerformAction() {
    if (isDoneAction) return;
    // Done the frame after the last rocket hid.
    if (allHidden_) {
        isDoneAction = true;
        return;
    }
    elapsed_ += BossAttackParts::FrameTime(*this);
    const int count = static_cast<int>(Rockets.size());
    // A loop rather than a single test, so a long frame catches up. With timeDelay 0.2 and
    // elapsed_ jumping from 0.1 to 0.5, rockets 0 (due at 0.2) and 1 (due at 0.4) both leave, and
    // rocket 2 waits for 0.6.
    while (launched_ < count && elapsed_ >= timeDelay * static_cast<float>(launched_ + 1)) {
        launchedAt_[launched_] = elapsed_;
        if (ks::GameObject* r = Rockets[launched_].Get()) Launch(*r);
        if (++launched_ == count) {
            ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject());
            if (s) s->GetState().ClearTrack(1);
            BossAttackParts::PlayIfChanged(s, 0, Anim_Idle, true);
        }
    }
    // With an empty list launched_ and count are both 0, so the attack still ends instead of
    // waiting for a launch.
    if (launched_ == count && !AnyFlying()) allHidden_ = true;
}

void AI_Action_Boss5_Rocket::Launch(ks::GameObject& rocket) {
    const ks::GameObject* base = Gunbase.Get();
    rocket.transform().SetPosition(base ? base->transform().position() : transform().position());
    rocket.transform().SetRotation(transform().rotation());
    // A rocket that flies on its own leaves the way the boss faces.
    if (ks::StraightProjectile* flight = rocket.GetComponent<ks::StraightProjectile>()) {
        const Boss3Rules::Shot shot = Boss3Rules::ShotOf(transform().rotation(), 0.0f);
        flight->SetDirection(shot.direction, shot.rotation);
    }
    // Activated last, so the rocket is already placed and turned when it appears.
    rocket.SetActive(true);
}

bool AI_Action_Boss5_Rocket::AnyFlying() {
    bool flying = false;
    for (size_t i = 0; i < Rockets.size(); ++i) {
        ks::GameObject* r = Rockets[i].Get();
        if (!r || !r->activeSelf()) continue;
        if (elapsed_ - launchedAt_[i] >= Boss5Rules::kRocketFlightLimit) {
            r->SetActive(false);
            continue;
        }
        flying = true;
    }
    return flying;
}

void AI_Action_Boss5_Rocket::OnExitState() {
    // Left early (death, a new fight): no rocket stays in the air without the clock that ends it.
    for (auto& r : Rockets)
        if (ks::GameObject* o = r.Get()) o->SetActive(false);
}
