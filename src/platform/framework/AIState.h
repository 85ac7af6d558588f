#pragma once
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/framework/AIAction.h"
#include "platform/framework/AIDecision.h"

namespace ks {

// Leaves the state for `trueState` when the decision says true, for `falseState` when it says false;
// an empty name means "stay" for that answer.
struct AITransition {
    Ref<AIDecision> decision;
    std::string trueState;
    std::string falseState;
};

// A named state of a brain: actions performed in order, transitions tried in order.
struct AIState {
    std::string stateName;
    std::vector<Ref<AIAction>> actions;
    std::vector<AITransition> transitions;
};

}  // namespace ks
