#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace ks {

class AIBrain;
class GameObject;

// One thing a brain does while a state is current. It sits on the brain's object; the brain calls
// Initialization once, OnEnterState / OnExitState on every transition into or out of a state that
// holds it, and PerformAction every brain tick while such a state is current.
class AIAction : public Behaviour {
public:
    // A name for logs and data.
    std::string label;
    // Cleared by the brain when a state holding this action is entered; set by the action when its
    // work is finished (decisions read it).
    bool isDoneAction = false;
    // True between entering and leaving a state holding this action.
    bool ActionInProgress = false;

    virtual void Initialization() {}
    virtual void PerformAction() = 0;
    virtual void OnEnterState() {}
    virtual void OnExitState() {}

    // The brain on this object (null before it exists).
    AIBrain* brain() const;
};

}  // namespace ks
