#pragma once
#include "platform/core/Behaviour.h"
#include "platform/framework/AIAction.h"

// Looks for the player: it turns to the player (the brain's target is cleared), and once facing
// sweeps around that facing. The look routine belongs to the state: leaving the state stops it, so
// a late sweep can never start under the next state (a shooter would sweep instead of aim).
class AIActionLookAround : public ks::AIAction {
public:
    // The sweep has started.
    bool IsInit = false;

    void OnEnterState() override;
    void PerformAction() override {}
    void OnExitState() override;

private:
    ks::Routine Look();
    void StopLook();

    ks::RoutineId look_ = 0;
};
