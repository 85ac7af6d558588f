#pragma once
#include <functional>

#include "ai/AI_DecisionToThink.h"

// A boss's choice of attack: true once the watched (thinking) action is done and the boss controller
// has picked the skill `index`. The controller is reached through indexSkill, a handle the boss
// gives at start; without one the transition never fires.
class AI_DecisionAttack : public AI_DecisionToThink {
public:
    int index = 0;
    // The controller's chosen skill now.
    std::function<int()> indexSkill;

    bool Decide() override;
};
