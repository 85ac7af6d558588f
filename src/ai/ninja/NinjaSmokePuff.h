#pragma once
#include "platform/core/Behaviour.h"

// A puff of ninja smoke: each time it is put into play it bursts, and once it has blown away it
// deactivates itself, which hands it back to the smoke pool.
class NinjaSmokePuff : public ks::Behaviour {
public:
    // Seconds the puff stays in play.
    float lifeTime = 0.8f;

    void OnEnable() override;
};
