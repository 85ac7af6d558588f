#pragma once
#include "platform/framework/AIDecision.h"

// A sniper's hearing: true while it is still turning to its target; once facing, whether its cone
// sees a target.
class AIDecisonSniperHear : public ks::AIDecision {
public:
    bool Decide() override;
};
