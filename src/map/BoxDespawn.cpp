/*
 * Runs an effect's life from activation to its return to the pool: a countdown or a direct Death
 * call starts one wait for the particles, after which the object is stored and hidden.
 */
#include "map/BoxDespawn.h"

#include "level/ObjectPoolManager.h"
#include "platform/core/Engine.h"
#include "platform/render/ParticleSystem.h"

void BoxDespawn::Awake() {
    sub.clear();
    for (ks::ParticleSystem* p : gameObject().GetComponentsInChildren<ks::ParticleSystem>(true))
        if (&p->gameObject() != &gameObject()) sub.emplace_back(p);
}

// Pooled effects are reused, so each activation has to restart the countdown and lift the guard
// left by the previous life.
void BoxDespawn::OnEnable() {
    counterLive = liveTime;
    ending_ = false;
}

void BoxDespawn::Update() {
    if (ending_) return;
    counterLive -= engine().time().deltaTime;
    if (counterLive < 0.0f) Death();
}

void BoxDespawn::Death() {
    // Keeps the wait single; a second routine would store the same object twice.
    if (ending_) return;
    ending_ = true;
    StartRoutine(I_EndWait());
}

bool BoxDespawn::AnyParticleAlive() const {
    for (ks::ParticleSystem* p : gameObject().GetComponentsInChildren<ks::ParticleSystem>(true))
        if (p->IsAlive()) return true;
    return false;
}

ks::Routine BoxDespawn::I_EndWait() {
    // The effect's children are its sub-systems, so one wait covers the effect and each of them.
    const ks::WaitUntil finished{[this] { return !AnyParticleAlive(); }};
    co_await finished;
    // The key must have been given through Init, or the effect lands in pool 0. Without pools it
    // is only hidden.
    if (ObjectPoolManager* pool = pools.Get()) pool->dicPoolFx[index].Store(&gameObject());
    gameObject().SetActive(false);
}
