/*
 * Runs a state machine: a tick performs the current state's actions, then asks its decisions
 * whether to move to another state. Changing state runs the old state's exit hooks, then the new
 * one's enter hooks. Hooks, actions and decisions may call back into the brain, so every entry and
 * exit bumps transitionSerial_, and a loop that started under an older value stops. The first
 * state added is the starting one.
 */
#include "platform/framework/AIBrain.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace ks {

// A known name returns the existing state, which keeps names unique and lets actions and
// transitions be added in any order.
AIState& AIBrain::AddState(const std::string& name) {
    if (AIState* s = FindState(name)) return *s;
    states_.push_back(AIState{name, {}, {}});
    return states_.back();
}

void AIBrain::AddAction(const std::string& stateName, AIAction* action) {
    if (!action) return;
    AIState& s = AddState(stateName);
    s.actions.emplace_back(action);
    // Before Initialize has run, this call is left to it; a later arrival must be initialised
    // here.
    if (initialized_) action->Initialization();
    // An action added to the state being run joins it now, as if it had been there on entry.
    if (hasCurrent_ && &states_[current_] == &s) {
        action->isDoneAction = false;
        action->ActionInProgress = true;
        action->OnEnterState();
    }
}

void AIBrain::AddTransition(const std::string& stateName, AITransition transition) {
    AIState& s = AddState(stateName);
    // Taken before the move below, after which the parameter can no longer be relied on to hold
    // the decision.
    AIDecision* d = transition.decision.Get();
    s.transitions.push_back(std::move(transition));
    if (d && initialized_) d->Initialization();
}

AIState* AIBrain::FindState(const std::string& name) {
    for (AIState& s : states_)
        if (s.stateName == name) return &s;
    return nullptr;
}

AIState* AIBrain::currentState() {
    return hasCurrent_ ? &states_[current_] : nullptr;
}

std::string AIBrain::currentStateName() const {
    return hasCurrent_ ? states_[current_].stateName : std::string();
}

void AIBrain::Initialize() {
    if (initialized_) return;
    // Set before the loops, so an Initialization that leads back here returns at once.
    initialized_ = true;
    // Index loops: an initialisation may add actions or states.
    for (size_t i = 0; i < states_.size(); ++i) {
        for (size_t a = 0; a < states_[i].actions.size(); ++a)
            if (AIAction* act = states_[i].actions[a].Get()) act->Initialization();
        for (size_t t = 0; t < states_[i].transitions.size(); ++t)
            if (AIDecision* d = states_[i].transitions[t].decision.Get()) d->Initialization();
    }
    // An Initialization may already have chosen a state by a transition; that choice stands.
    if (!states_.empty() && !hasCurrent_) EnterState(0);
}

// Runs the exit and enter hooks even when the first state is already current.
void AIBrain::ResetBrain() {
    if (states_.empty()) return;
    if (hasCurrent_) ExitState(current_);
    EnterState(0);
}

bool AIBrain::TransitionToState(const std::string& name) {
    size_t index = states_.size();
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].stateName == name) index = i;
    if (index == states_.size()) {
        Log::Warning("brain of " + gameObject().name + " has no state '" + name + "'");
        return false;
    }
    // On a fresh brain this also enters the first state, so its enter and exit hooks run before
    // the requested state is entered.
    if (!initialized_) Initialize();
    if (hasCurrent_) ExitState(current_);
    EnterState(index);
    return true;
}

void AIBrain::ExitState(size_t index) {
    const unsigned serial = ++transitionSerial_;
    // Cleared before the hooks, so a transition made from an exit hook does not exit this state a
    // second time.
    hasCurrent_ = false;
    AIState& s = states_[index];
    for (size_t a = 0; a < s.actions.size() && serial == transitionSerial_; ++a)
        if (AIAction* act = s.actions[a].Get()) {
            act->ActionInProgress = false;
            act->OnExitState();
        }
    for (size_t t = 0; t < s.transitions.size() && serial == transitionSerial_; ++t)
        if (AIDecision* d = s.transitions[t].decision.Get()) {
            d->DecisionInProgress = false;
            d->OnExitState();
        }
}

void AIBrain::EnterState(size_t index) {
    const unsigned serial = ++transitionSerial_;
    // Set before the hooks, so they already see the new state as current, with zero time in it.
    current_ = index;
    hasCurrent_ = true;
    timeInState_ = 0.0f;
    // Enter hooks may transition again; then the rest of this entry is dropped.
    for (size_t a = 0; a < states_[index].actions.size() && serial == transitionSerial_; ++a)
        if (AIAction* act = states_[index].actions[a].Get()) {
            act->isDoneAction = false;
            act->ActionInProgress = true;
            act->OnEnterState();
        }
    for (size_t t = 0; t < states_[index].transitions.size() && serial == transitionSerial_; ++t)
        if (AIDecision* d = states_[index].transitions[t].decision.Get()) {
            d->DecisionInProgress = true;
            d->OnEnterState();
        }
}

void AIBrain::Update() {
    if (!brainActive) return;
    Tick(engine().time().deltaTime);
}

void AIBrain::Tick(float dt) {
    if (!initialized_) Initialize();
    if (!hasCurrent_) return;
    timeInState_ += dt;
    actionsClock_ += dt;
    decisionClock_ += dt;
    // The frequency is an interval in seconds, and zero or less means every tick. With 0.5 and a
    // dt of 0.2, actions run on the third tick at 0.6, and the clock restarts from 0 without
    // carrying the extra 0.1.
    if (actionsFrequency <= 0.0f || actionsClock_ >= actionsFrequency) {
        actionsClock_ = 0.0f;
        PerformActions();
    }
    // An action may have switched the brain off. If it changed the state instead, the decisions
    // asked below are the new state's.
    if (!brainActive || !hasCurrent_) return;
    if (decisionFrequency <= 0.0f || decisionClock_ >= decisionFrequency) {
        decisionClock_ = 0.0f;
        EvaluateTransitions();
    }
}

void AIBrain::PerformActions() {
    const unsigned serial = transitionSerial_;
    const size_t state = current_;
    for (size_t a = 0; a < states_[state].actions.size(); ++a) {
        AIAction* act = states_[state].actions[a].Get();
        if (act && act->isActiveAndEnabled()) act->PerformAction();
        // The action (or something it called) changed the state: the old state's tick ends here.
        if (serial != transitionSerial_ || !brainActive) return;
    }
}

void AIBrain::EvaluateTransitions() {
    const unsigned serial = transitionSerial_;
    const size_t state = current_;
    for (size_t t = 0; t < states_[state].transitions.size(); ++t) {
        AIDecision* d = states_[state].transitions[t].decision.Get();
        // A missing or disabled decision counts as no answer: neither trueState nor falseState is
        // taken.
        if (!d || !d->isActiveAndEnabled()) continue;
        const bool answer = d->Decide();
        if (serial != transitionSerial_) return;  // the decision itself moved the brain
        const std::string& next =
            answer ? states_[state].transitions[t].trueState : states_[state].transitions[t].falseState;
        // An empty target means stay, and the next transition is asked. The first one that moves
        // the brain ends the pass, so order in the list is priority; an unknown state name moves
        // nothing and the pass goes on. Naming the current state leaves and re-enters it.
        if (next.empty()) continue;
        if (TransitionToState(next)) return;
    }
}

}  // namespace ks
