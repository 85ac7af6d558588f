#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class ParticleSystem;
}
class ObjectPoolManager;

// The explosion effect of a box: lives at least liveTime seconds and until its particles have
// finished, then returns itself to its effect pool.
class BoxDespawn : public ks::Behaviour {
public:
    float liveTime = 1.0f;
    float counterLive = 0.0f;
    // The effect's pool key.
    int index = 0;
    // The pools it returns to: given by the box that breaks.
    ks::Ref<ObjectPoolManager> pools;
    // The particle systems of its children, collected at creation.
    std::vector<ks::Ref<ks::ParticleSystem>> sub;

    // Sets the pool key.
    void Init(int newIndex) { index = newIndex; }
    // Starts the end wait now, without waiting for liveTime.
    void Death();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    ks::Routine I_EndWait();
    bool AnyParticleAlive() const;
    bool ending_ = false;
};
