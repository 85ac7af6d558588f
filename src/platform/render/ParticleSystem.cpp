/*
 * Simulates short-lived particles and draws each as a sprite quad or an eight-sided disc. Simulate
 * first ages and moves the living particles, then runs the cycle clock, so particles born in a
 * step stay put until the next one. Bursts and the steady rate both go through Emit, which holds
 * the maxParticles limit. The playing_ flag gates emission only; particles already out keep moving
 * after it turns false.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace ks {

void ParticleSystem::Awake() {
    random_.SetSeed(engine().random().NextU32());
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop(true);
}

void ParticleSystem::Play() {
    playing_ = true;
    time_ = 0.0f;
    emitCarry_ = 0.0f;
    // Bursts at time 0 go out at once, so a one-shot effect shows on the frame it is played.
    FireBursts(-1.0f, 0.0f);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    Particle p;
    // A local system leaves the rotation out here because TransformPoint applies it at drawing
    // time.
    const float base = direction + (worldSpace ? transform().rotation() : 0.0f);
    const float angle = base + random_.Range(-spread * 0.5f, spread * 0.5f);
    p.velocity = Vec2::FromAngle(angle) * random_.Range(speedMin, speedMax);
    // The floor keeps age / lifetime in CollectCommands from dividing by zero.
    p.lifetime = std::max(random_.Range(lifetimeMin, lifetimeMax), 1e-3f);
    p.position = worldSpace ? transform().position() : Vec2{};
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    // Written as a negation so that a NaN step is rejected along with zero and negative ones.
    if (!(dt > 0.0f)) return;
    AdvanceParticles(dt);
    if (playing_) AdvanceEmission(dt);
}

void ParticleSystem::AdvanceParticles(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::AdvanceEmission(float dt) {
    const float cycle = std::max(duration, 1e-3f);
    float remaining = dt;
    // A long frame may cross several cycle ends; each crossing fires that cycle's bursts once.
    while (playing_ && remaining > 0.0f) {
        // Stops at the cycle's end: with a cycle of 1, time_ 0.9 and dt 0.3, the first pass takes
        // 0.1 and ends the cycle, and a looping system spends the other 0.2 in the next one.
        const float step = std::clamp(cycle - time_, 0.0f, remaining);
        const float from = time_;
        time_ += step;
        remaining -= step;
        FireBursts(from, time_);
        // Capped so that an absurd rate cannot overflow the count; maxParticles limits it anyway.
        emitCarry_ = std::min(emitCarry_ + std::max(rateOverTime, 0.0f) * step,
                              static_cast<float>(maxParticles) + 1.0f);
        // Whole particles go out and the fraction waits: at rate 10 and steps of 0.25, a carry of
        // 2.5 emits 2 and keeps 0.5, then 3.0 emits 3.
        const int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        Emit(n);
        if (time_ >= cycle) {
            if (looping) {
                time_ = 0.0f;
                // The range excludes its start, so it begins at -1 to let bursts at time 0
                // through.
                FireBursts(-1.0f, 0.0f);
            } else {
                playing_ = false;
            }
        }
    }
}

void ParticleSystem::FireBursts(float from, float to) {
    // A burst fires when the cycle time passes it: from < burst.time <= to.
    for (const ParticleBurst& b : bursts)
        if (b.time > from && b.time <= to) Emit(b.count);
}

void ParticleSystem::CollectCommands(const RenderContext& ctx) {
    const Transform& t = transform();
    for (const Particle& p : particles_) {
        const float k = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const Color c = Color::Lerp(colorStart, colorEnd, k);
        // At age 0.5 of lifetime 2, k is 0.25; sizes 0.2 to 0.4 then give 0.25, so half is 0.125.
        const float half = 0.5f * (sizeStart + (sizeEnd - sizeStart) * k);
        if (c.a <= 0.0f || half <= 0.0f) continue;
        const Vec2 at = worldSpace ? p.position : t.TransformPoint(p.position);
        if (!ctx.visible.Expanded(half).Contains(at)) continue;
        if (!sprite.empty()) {
            QuadCommand q;
            q.sprite = sprite;
            q.corners = {at + Vec2{-half, -half}, at + Vec2{half, -half}, at + Vec2{half, half},
                         at + Vec2{-half, half}};
            q.tint = c;
            ctx.atlas.Resolve(q);
            // Keyed by the system's position, not the particle's, so its particles share one depth
            // and the stable sort keeps them in emission order.
            PushWorld(ctx, t.position(), std::move(q));
            continue;
        }
        PolygonCommand disc;
        disc.color = c;
        for (int i = 0; i < 8; ++i) disc.points.push_back(at + Vec2::FromAngle(i * 45.0f) * half);
        PushWorld(ctx, t.position(), std::move(disc));
    }
}

}  // namespace ks
