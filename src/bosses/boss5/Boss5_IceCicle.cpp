#include "bosses/boss5/Boss5_IceCicle.h"

#include "bosses/boss5/Boss5Rules.h"
#include "bosses/boss5/Projecttile_ice_boss5.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "presentation/BossEffects.h"

void Boss5_IceCicle::Prepare(Projectile& shot, int index, int) {
    if (ks::GameObject* t = target.Get()) {
        const float distance = ks::Vec2::Distance(transform().position(), t->transform().position());
        shot.isHaveLifeTime = true;
        shot.lifeTime = Boss5Rules::ShardLifetime(distance, shot.Speed);
        // The volley lands around the soldier when its shards run out: the ground there is marked
        // for as long as they fly.
        if (index == 0) BossEffects::MarkSpot(engine(), t->transform().position(), 1.5f, shot.lifeTime);
    }
    if (auto* ice = dynamic_cast<Projecttile_ice_boss5*>(&shot)) {
        ice->LifeTime_Ice = LifeTime;
        ice->SlowPercent = SlowPercent;
    }
}
