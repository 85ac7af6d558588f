#pragma once
#include "platform/core/Behaviour.h"

// Switches the looping of its object's particle system: on whenever the component is enabled, and
// off (the effect then plays out its last cycle) when its owner calls TurnLoop(false).
class TurnOffLoopPartical : public ks::Behaviour {
public:
    // Sets the looping of the object's particle system (nothing without one).
    void TurnLoop(bool looping);

    void OnEnable() override { TurnLoop(true); }
};
