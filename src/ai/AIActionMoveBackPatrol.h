#pragma once
#include "platform/framework/AIAction.h"

// Walks back to the patrol path's current point by path-finding (the follower moves the body).
class AIActionMoveBackPatrol : public ks::AIAction {
public:
    void OnEnterState() override;
    void PerformAction() override {}
    void OnExitState() override;
};
