#pragma once
#include "platform/framework/AIAction.h"

// A standing guard: once the spawn facing is reached it takes its sweep limits around it, once, and
// sweeps that arc again and again. Its limits are its own: a look-around elsewhere in the brain may
// set others, and the guard puts its own back before each sweep.
class AIActionDoNothing : public ks::AIAction {
public:
    void Initialization() override;
    void OnEnterState() override { Sweep(); }
    void PerformAction() override { Sweep(); }

    // The guard's arc has been taken.
    bool HasLimits() const { return hasLimits_; }

private:
    ks::Routine TakeLimits();
    void Sweep();

    bool hasLimits_ = false;
    float up_ = 0.0f;
    float down_ = 0.0f;
};
