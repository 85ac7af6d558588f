#pragma once
#include "platform/framework/AIDecision.h"

// The enemy's route has ended (its path follower is not moving).
class AIDecisionFindPathDone : public ks::AIDecision {
public:
    bool Decide() override;
};
