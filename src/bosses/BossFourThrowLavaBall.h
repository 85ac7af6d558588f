#pragma once
#include "combat/Projectile.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

class AI_ActionShootBulletOnce;

// Boss 4's lava ball: a pooled shot that flies as far as the soldier stood when it was thrown and
// leaves one pool of lava there, or where it is stopped first. Exactly one pool per throw: the
// ball is marked caught before the damage that ends it, so its death adds no second pool.
class BossFourThrowLavaBall : public Projectile {
public:
    float distanceToGoal = 0.0f;
    ks::Vec2 startPos;
    // Set once the ball has left its lava (or was never thrown by a lava attack).
    bool isgoalCatch = true;
    ks::Ref<AI_ActionShootBulletOnce> action;

    // Thrown by `by` (its boss's target sets the goal) from where the ball stands now.
    void Launch(AI_ActionShootBulletOnce& by);

    void Awake() override;
    void OnEnable() override;

protected:
    void Movement() override;

private:
    void SpawnLava();
};
