#include "bosses/BossFourThrowLavaBall.h"

#include "bosses/AI_ActionShootBulletSpiral.h"
#include "bosses/BossController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/framework/Health.h"
#include "presentation/BossEffects.h"

namespace {

// As wide as the pool the ball pours.
constexpr float kLandingMarkRadius = 0.9f;

}  // namespace

void BossFourThrowLavaBall::Awake() {
    Projectile::Awake();
    if (ks::Health* h = health()) {
        ks::Ref<BossFourThrowLavaBall> self(this);
        h->OnDeath.Add([self] {
            // Stopped before its goal (it hit something, or its time ran out): the lava is here.
            if (self && !self->isgoalCatch) self->SpawnLava();
        });
    }
}

void BossFourThrowLavaBall::OnEnable() {
    Projectile::OnEnable();
    // A ball fired by anything but a lava attack leaves nothing behind.
    isgoalCatch = true;
    action = nullptr;
}

void BossFourThrowLavaBall::Launch(AI_ActionShootBulletOnce& by) {
    action = &by;
    startPos = transform().position();
    const BossController* c = BossController::Find(by.gameObject());
    const ks::GameObject* t = c ? c->target.Get() : nullptr;
    distanceToGoal = t ? ks::Vec2::Distance(t->transform().position(), startPos) : 0.0f;
    isgoalCatch = false;
    // Where the ball will land, marked on the ground for as long as it flies.
    const float unitsPerSecond = Speed / 10.0f;
    if (distanceToGoal > 0.0f && unitsPerSecond > 0.0f)
        BossEffects::MarkSpot(engine(), startPos + Direction * distanceToGoal, kLandingMarkRadius,
                              distanceToGoal / unitsPerSecond);
}

void BossFourThrowLavaBall::Movement() {
    Projectile::Movement();
    if (isgoalCatch || ks::Vec2::Distance(stepTarget(), startPos) < distanceToGoal) return;
    transform().SetPosition(stepTarget());
    // Caught first: the damage below ends the ball, and its death must not pour a second pool.
    SpawnLava();
    if (ks::Health* h = health()) h->Damage(1, nullptr, 0.0f, 0.0f);
}

void BossFourThrowLavaBall::SpawnLava() {
    isgoalCatch = true;
    AI_ActionShootBulletOnce* by = action.Get();
    ks::GameObject* lava = by ? by->GetLavaArea() : nullptr;
    if (lava) lava->transform().SetPosition(transform().position());
}
