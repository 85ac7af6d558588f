#pragma once
#include "platform/framework/AIDecision.h"

// The player has died (its object is inactive) or is gone.
class AIDecisionPlayerDeath : public ks::AIDecision {
public:
    bool Decide() override;
};
