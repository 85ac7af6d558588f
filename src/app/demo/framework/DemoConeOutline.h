#pragma once
#include "platform/core/Behaviour.h"

namespace ks {

// Draws the sentry's cone of vision as a closed outline through the LineRenderer on its object,
// refreshed after all updates; red while its brain has a target, pale blue while calm.
class DemoConeOutline : public Behaviour {
public:
    int segments = 12;

    void LateUpdate() override;
};

}  // namespace ks
