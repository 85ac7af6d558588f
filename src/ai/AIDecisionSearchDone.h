#pragma once
#include "platform/framework/AIDecision.h"

// A look-around is over: false while the body sweeps; otherwise whether the look-around action of
// the enemy has started its sweep (so a search that has swept once and stopped is done).
class AIDecisionSearchDone : public ks::AIDecision {
public:
    bool Decide() override;
};
