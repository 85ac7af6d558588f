#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/framework/AIState.h"

namespace ks {

// A state machine of named states. Each tick (every frame, or at actionsFrequency /
// decisionFrequency seconds), the current state's actions perform in order, then its transitions are
// tried in order and the first one whose answer names a state wins. The brain initialises its actions
// and decisions and enters its first state on its first tick, so that a spawner may configure the
// character (and add actions) in the frame it is made. TransitionToState may be called from anywhere,
// including from an action of this brain or from another brain's damage handling: the old state's
// exit hooks run, then the new state's enter hooks, and anything left of the old state's tick is
// dropped. A transition to an unknown state is logged and ignored.
class AIBrain : public Behaviour {
public:
    bool brainActive = true;
    // Seconds between action ticks and decision ticks (0: every frame).
    float actionsFrequency = 0.0f;
    float decisionFrequency = 0.0f;
    // What the brain is after; set and cleared by actions and decisions.
    Ref<GameObject> target;

    // Adds an empty state (or returns the one with that name). The first state added is the start.
    AIState& AddState(const std::string& name);
    // Appends an action / a transition to a state (made if absent). Safe at run time.
    void AddAction(const std::string& stateName, AIAction* action);
    void AddTransition(const std::string& stateName, AITransition transition);
    AIState* FindState(const std::string& name);
    const std::vector<AIState>& states() const { return states_; }
    AIState* currentState();
    // The current state's name ("" before the first tick or without states).
    std::string currentStateName() const;
    // Seconds since the current state was entered (game time).
    float timeInThisState() const { return timeInState_; }

    // Leaves the current state for `name` (see above). False for an unknown name.
    bool TransitionToState(const std::string& name);
    // Initialises now if it has not yet (normally the first tick does).
    void Initialize();
    bool initialized() const { return initialized_; }
    // Back to the first state (exit and enter hooks run).
    void ResetBrain();
    // Switches the ticks on or off (the death step switches them off).
    void SetBrainActive(bool active) { brainActive = active; }

    void Update() override;

private:
    void Tick(float dt);
    void PerformActions();
    void EvaluateTransitions();
    void EnterState(size_t index);
    void ExitState(size_t index);

    std::vector<AIState> states_;
    size_t current_ = 0;
    bool hasCurrent_ = false;
    bool initialized_ = false;
    unsigned transitionSerial_ = 0;
    float timeInState_ = 0.0f;
    float actionsClock_ = 0.0f;
    float decisionClock_ = 0.0f;
};

}  // namespace ks
