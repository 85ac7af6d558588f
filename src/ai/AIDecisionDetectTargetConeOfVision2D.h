#pragma once
#include "platform/framework/AIDecision.h"

// Detection of ordinary enemies by their cone of vision. A wall on the line to the player breaks
// sight (not for snipers, who hear); an enemy turning toward a standing target stays committed;
// otherwise the player within the vision radius is seen when the cone's scan has it.
class AIDecisionDetectTargetConeOfVision2D : public ks::AIDecision {
public:
    bool Decide() override;
};

// The bomb thrower's detection: a throw under way keeps the player as the target.
class AIDecisionDetectTargetConeOfVision2D_Boom : public AIDecisionDetectTargetConeOfVision2D {
public:
    bool Decide() override;
};
