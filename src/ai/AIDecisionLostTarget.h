#pragma once
#include "platform/framework/AIDecision.h"
#include "platform/physics/LayerMask.h"

// Has lost the target: no target, a target beyond the vision radius, or a wall on the line to it.
class AIDecisionLostTarget : public ks::AIDecision {
public:
    ks::LayerMask ObstacleMask = ks::LayerMask::FromLayer(ks::Layers::Obstacle);

    bool Decide() override;
};
