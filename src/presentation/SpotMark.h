#pragma once
#include <functional>

#include "platform/core/Behaviour.h"

// The timer of a pooled spot ring: after `remaining` seconds of game time it hides the ring and
// hands it back through `goBack`, once per showing.
class SpotMark : public ks::Behaviour {
public:
    float remaining = 0.0f;
    std::function<void(ks::GameObject&)> goBack;

    // Hides the ring and hands it back now (nothing when it is not up).
    void End();

    void Update() override;
};
