#pragma once
#include "platform/framework/AIDecision.h"

// Can attack: the player is within Attack_Range and nothing blocks the line; an attack animation
// under way always counts, so that it is never cut.
class AIDecisionAtkRange : public ks::AIDecision {
public:
    float Attack_Range = 1.0f;

    bool Decide() override;
};
