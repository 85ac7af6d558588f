#include "bosses/boss5/Boss5_IceCicle.h"

#include "bosses/boss5/Boss5Rules.h"
#include "bosses/boss5/Projecttile_ice_boss5.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

void Boss5_IceCicle::Prepare(Projectile& shot, int, int) {
    if (ks::GameObject* t = target.Get()) {
        const float distance = ks::Vec2::Distance(transform().position(), t->transform().position());
        shot.isHaveLifeTime = true;
        shot.lifeTime = Boss5Rules::ShardLifetime(distance, shot.Speed);
    }
    if (auto* ice = dynamic_cast<Projecttile_ice_boss5*>(&shot)) {
        ice->LifeTime_Ice = LifeTime;
        ice->SlowPercent = SlowPercent;
    }
}
