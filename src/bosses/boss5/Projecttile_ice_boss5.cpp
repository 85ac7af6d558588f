/*
 * Turns a shard's death into an ice spot. Waking subscribes to the health's OnDeath; the handler
 * then asks IceSpot for an object, places it, copies the slow and the times onto its IceCube, and
 * switches it on.
 */
#include "bosses/boss5/Projecttile_ice_boss5.h"

#include "bosses/boss5/Boss5Rules.h"
#include "combat/IceCube.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/framework/Health.h"
#include "presentation/BossEffects.h"

void Projecttile_ice_boss5::Awake() {
    Projectile::Awake();
    ks::Health* h = health();
    // The flag keeps a second wake from adding another handler, which would leave two spots for
    // one death.
    if (!h || iceListening_) return;
    iceListening_ = true;
    // The handler holds a Ref instead of `this`, so it does nothing once the shard is gone.
    ks::Ref<Projecttile_ice_boss5> self(this);
    h->OnDeath.Add([self] {
        if (self) self->LeaveIce();
    });
}

ks::Vec2 Projecttile_ice_boss5::SpotFor(ks::Vec2 at, ks::Vec2 movement) const {
    return Boss5Rules::IceSpotAt(at, movement);
}

void Projecttile_ice_boss5::LeaveIce() {
    if (!IceSpot) return;
    ks::GameObject* spot = IceSpot();
    if (!spot) return;
    // Direction is the flight; the last step may be zero when the shard was already stopped.
    const ks::Vec2 heading = lastMovement().SqrLength() > 0.0f ? lastMovement() : Direction;
    spot->transform().SetPosition(SpotFor(transform().position(), heading));
    spot->transform().SetRotation(0.0f);
    if (IceCube* ice = spot->GetComponent<IceCube>()) {
        ice->SlowPercent = SlowPercent;
        ice->Life_time = LifeTime_Ice;
        // It fades over as long as the shard flew.
        if (isHaveLifeTime && lifeTime > 0.0f) ice->fadeSeconds = lifeTime;
    }
    // Switched on only after its place and values are set, so it never appears with stale ones.
    spot->SetActive(true);
    BossEffects::Burst(engine(), spot->transform().position(), ks::Color{0.7f, 0.9f, 1.0f, 1.0f});
}
