#pragma once
#include <functional>

#include "combat/Projectile.h"

// An ice shard: when it dies it stops and leaves an ice spot on the centre of the tile it was
// heading into, slowing by `SlowPercent` for `LifeTime_Ice` seconds and fading over the shard's own
// flight time.
class Projecttile_ice_boss5 : public Projectile {
public:
    float LifeTime_Ice = 3.0f;
    float SlowPercent = 50.0f;
    // Makes an ice spot (an object with an IceCube), inactive; null when it cannot.
    std::function<ks::GameObject*()> IceSpot;

    void Awake() override;

    // Where the spot of a shard dying at `at` while moving by `movement` lands.
    ks::Vec2 SpotFor(ks::Vec2 at, ks::Vec2 movement) const;

private:
    void LeaveIce();
    bool iceListening_ = false;
};
