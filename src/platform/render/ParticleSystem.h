#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Random.h"
#include "platform/render/Renderer.h"

namespace ks {

// A burst of `count` particles at `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0.0f;
    int count = 10;
};

// Emits and draws short-lived particles. Each cycle lasts `duration`; a looping system starts a new
// cycle when one ends, a non-looping one stops emitting and dies when its last particle does. Its
// random numbers come from a seed drawn from the engine's Random when it wakes, so a seeded engine
// replays the same particles. The render system steps it once a frame (after routines).
class ParticleSystem : public Renderer {
public:
    ParticleSystem() { sortingLayer = SortingLayers::Effects; }

    float duration = 1.0f;
    bool looping = true;
    bool playOnAwake = true;  // starts each time the component becomes enabled
    bool useUnscaledTime = false;
    float rateOverTime = 10.0f;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    float lifetimeMin = 1.0f, lifetimeMax = 1.0f;
    float speedMin = 1.0f, speedMax = 1.0f;  // world units per second
    float direction = 90.0f;                 // degrees, added to the object's rotation
    float spread = 360.0f;                   // full angle of the emission cone
    float sizeStart = 0.2f, sizeEnd = 0.2f;  // world units over each particle's life
    Color colorStart = Color::White();
    Color colorEnd = Color::White().WithAlpha(0.0f);
    Vec2 gravity{0.0f, 0.0f};  // world units per second squared
    int maxParticles = 200;
    bool worldSpace = true;  // false: particles move with the object
    std::string sprite;      // empty draws small discs

    // Starts (or restarts) a cycle from time 0; particles already out are kept.
    void Play();
    // Stops emitting; with `clear` the particles vanish at once, otherwise they live out their lives.
    void Stop(bool clear = false);
    // Removes every particle.
    void Clear() { particles_.clear(); }
    // Emits `count` particles now (within maxParticles).
    void Emit(int count);
    // Advances the simulation by dt seconds.
    void Simulate(float dt);
    // Restarts the random numbers from a seed.
    void SetSeed(uint64_t seed) { random_.SetSeed(seed); }

    // True while emitting or while any particle lives; false once the component is destroyed. (This
    // hides the object's own IsAlive on purpose: through a ParticleSystem it answers about particles.)
    bool IsAlive() const { return Object::IsAlive() && (playing_ || !particles_.empty()); }
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void CollectCommands(const RenderContext& ctx) override;

private:
    struct Particle {
        Vec2 position;  // world, or local to the object when not worldSpace
        Vec2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
    };
    void EmitOne();
    void AdvanceParticles(float dt);
    void AdvanceEmission(float dt);
    void FireBursts(float from, float to);

    Random random_;
    std::vector<Particle> particles_;
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;
    bool playing_ = false;
};

}  // namespace ks
