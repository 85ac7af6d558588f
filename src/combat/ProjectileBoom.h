#pragma once
#include <functional>

#include "combat/Projectile.h"

namespace ks {
class ParticleSystem;
}

// A thrown bomb: it flies to a landing point while growing to MaxScale at the midpoint and shrinking
// back, so that it seems to arc; on landing it opens its blast area with smoke for LifeTime_smoke
// seconds, then disarms the area and goes back to its pool.
class ProjectileBoom : public Projectile {
public:
    ks::Vec2 Target_Position;
    // Midpoint of start and landing point.
    ks::Vec2 Highest_Point;
    float MaxScale = 2.0f;
    float MinScale = 1.0f;
    // Scale change per second.
    float Speed_scale = 0.0f;
    // First half of the flight.
    bool IsRising = true;
    // The damaging blast area, inactive until landing.
    ks::Ref<ks::GameObject> ActiveArea;
    ks::Ref<ks::ParticleSystem> Smoke;
    // How long the blast lasts, seconds.
    float LifeTime_smoke = 3.0f;
    ks::Vec2 originPos;
    float maxDistance = 0.0f;
    // Raised on landing.
    std::function<void()> Callback;

    // Aims the bomb at a landing point from where it is now.
    void SetTarget(float x, float y);
    // Lands: raises Callback, stops, hides the body, opens the blast area and starts De_troy.
    virtual void ActiveBoom();
    // The blast: keeps the smoke going, lets the last particles fade, then stores the bomb.
    ks::Routine De_troy();
    // True from landing until the bomb is stored again.
    bool hasLanded() const { return landed_; }

    void OnEnable() override;

protected:
    void Movement() override;

private:
    float SmokeParticleLifetime() const;
    void SetUniformScale(float s);
    bool landed_ = false;
};
