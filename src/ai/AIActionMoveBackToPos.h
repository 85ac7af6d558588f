#pragma once
#include "platform/core/Vec2.h"
#include "platform/framework/AIAction.h"

// Walks back to where the enemy stood when its brain started, by path-finding.
class AIActionMoveBackToPos : public ks::AIAction {
public:
    ks::Vec2 OriginPos;

    void Initialization() override;
    void OnEnterState() override;
    void PerformAction() override {}
    void OnExitState() override;
};
