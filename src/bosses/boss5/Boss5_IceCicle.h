#pragma once
#include "bosses/boss3/Boss3_Rocket.h"

// Boss 5's ice launcher: a rocket launcher whose shards fly exactly as far as the soldier and leave
// ice there lasting `LifeTime` seconds and slowing by `SlowPercent`.
class Boss5_IceCicle : public Boss3_Rocket {
public:
    float LifeTime = 3.0f;
    float SlowPercent = 50.0f;
    // Where the shards fly to (the boss's target); without one they keep their own lifetime.
    ks::Ref<ks::GameObject> target;

protected:
    void Prepare(Projectile& shot, int i, int n) override;
};
