#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace ks {

class AIBrain;

// A test that guards transitions of a brain. It sits on the brain's object; Decide is asked on each
// decision tick while a state whose transitions use it is current.
class AIDecision : public Behaviour {
public:
    std::string label;
    // True between entering and leaving a state that uses this decision.
    bool DecisionInProgress = false;

    virtual void Initialization() {}
    virtual bool Decide() = 0;
    virtual void OnEnterState() {}
    virtual void OnExitState() {}

    AIBrain* brain() const;
};

}  // namespace ks
