#pragma once
#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class ParticleSystem;
}

// Ends a particle effect once it has played out: each time it is enabled it waits until its own
// particle system, then each one of its children, has no particle left, then raises Done_callBack
// and destroys its object (IsDestroy) or hides it. A pooled effect sets Done_callBack to go back to
// its pool.
class ParticalControll : public ks::Behaviour {
public:
    bool IsDestroy = false;
    // Raised once per showing, when every system has played out (before the object goes).
    std::function<void()> Done_callBack;

    // True between an enable and the end of that showing.
    bool isWaiting() const { return waiting_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ks::Routine I_WaitForEnd();
    bool AnyAlive() const;

    ks::Ref<ks::ParticleSystem> own_;
    std::vector<ks::Ref<ks::ParticleSystem>> children_;
    bool waiting_ = false;
};
