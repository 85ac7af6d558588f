/*
 * Flies a bomb to a chosen point and opens a blast there. SetTarget stores the start and the
 * distance and derives the scale rate; Movement then grows and shrinks the bomb on each fixed step
 * until the distance is covered, and ActiveBoom starts De_troy, which ends by storing it. Speed
 * and position must be set before SetTarget, which computes from both.
 */
#include "combat/ProjectileBoom.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/framework/Health.h"
#include "platform/render/ParticleSystem.h"

namespace {
// Closer than this, a bomb is already where it was thrown.
constexpr float kLandAtOnceDistance = 1e-4f;
}  // namespace

// Thrown 10 units at Speed 100, the bomb covers the 5 units to the midpoint in 0.5 s, so growing
// from 1 to 2 needs a Speed_scale of 2 per second. Acceleration is not counted in.
void ProjectileBoom::SetTarget(float x, float y) {
    Target_Position = {x, y};
    const ks::Vec2 here = transform().position();
    Highest_Point = (here + Target_Position) * 0.5f;
    const float unitsPerSecond = Speed / 10.0f;
    const float toTop = ks::Vec2::Distance(here, Highest_Point);
    // A bomb thrown at its own feet (or not thrown at all) would divide by zero here.
    Speed_scale = (toTop > kLandAtOnceDistance && unitsPerSecond > 0.0f)
                      ? (MaxScale - MinScale) / (toTop / unitsPerSecond)
                      : 0.0f;
    IsRising = true;
    SetUniformScale(MinScale);
    originPos = here;
    maxDistance = ks::Vec2::Distance(here, Target_Position);
}

void ProjectileBoom::OnEnable() {
    Projectile::OnEnable();
    landed_ = false;
    if (ks::Health* h = health()) h->SetModelVisible(true);
    if (ks::GameObject* area = ActiveArea.Get()) area->SetActive(false);
    IsRising = true;
}

void ProjectileBoom::Movement() {
    Projectile::Movement();
    if (landed_) return;
    // maxDistance is 0 until SetTarget runs, so a bomb that was never aimed lands on its first
    // step.
    if (maxDistance <= kLandAtOnceDistance) {
        ActiveBoom();
        return;
    }
    const float dt = engine().time().fixedDeltaTime;
    ks::Vec2 scale = transform().localScale();
    if (IsRising) {
        if (scale.x < MaxScale)
            SetUniformScale(std::min(MaxScale, scale.x + Speed_scale * dt));
        else
            IsRising = false;
        return;
    }
    if (scale.x > MinScale) SetUniformScale(std::max(MinScale, scale.x - Speed_scale * dt));
    // Measured from the start, so a step that carries the bomb past its target still lands it.
    // stepTarget() is used because the body may not have moved there yet.
    if (ks::Vec2::Distance(stepTarget(), originPos) >= maxDistance) ActiveBoom();
}

void ProjectileBoom::SetUniformScale(float s) {
    transform().SetLocalScale({s, s});
}

void ProjectileBoom::ActiveBoom() {
    if (landed_) return;
    // Set before Callback runs, so a callback that calls ActiveBoom again returns at once.
    landed_ = true;
    if (Callback) Callback();
    SetShouldMove(false);
    if (ks::Health* h = health()) h->SetModelVisible(false);
    if (ks::GameObject* area = ActiveArea.Get()) area->SetActive(true);
    if (ks::ParticleSystem* smoke = Smoke.Get()) {
        smoke->looping = true;
        smoke->Play();
    }
    StartRoutine(De_troy());
}

// Capped at LifeTime_smoke so that the first wait in De_troy cannot turn negative. With 3 s of
// blast, particles living up to 1 s give waits of 2 s and 1 s; particles living up to 5 s give 0 s
// and 3 s.
float ProjectileBoom::SmokeParticleLifetime() const {
    const ks::ParticleSystem* smoke = Smoke.Get();
    return smoke ? std::min(smoke->lifetimeMax, LifeTime_smoke) : 0.0f;
}

ks::Routine ProjectileBoom::De_troy() {
    const float fade = SmokeParticleLifetime();
    co_await ks::WaitForSeconds{LifeTime_smoke - fade};
    if (ks::ParticleSystem* smoke = Smoke.Get()) smoke->Stop(false);
    co_await ks::WaitForSeconds{fade};
    // Disarmed before storing, so that a reused bomb does not arrive with a live blast.
    if (ks::GameObject* area = ActiveArea.Get()) area->SetActive(false);
    StoreInPool();
    // Also switches the bomb off when StoreInPool found no pool to take it.
    gameObject().SetActive(false);
}
