#pragma once
#include "platform/core/Vec2.h"
#include "platform/framework/AIAction.h"

// Patrols the enemy's path (its PatrolPath, filled by the marker): it walks to the current point and
// at each new point looks around: a sweep at the first point, a probe for an open direction at the
// later ones. While it looks it stands still.
class AIActionMovePatrol2D : public ks::AIAction {
public:
    ks::Vec2 _direction;
    ks::Vec2 startPosition;

    void Initialization() override;
    void OnEnterState() override;
    void PerformAction() override;
    void OnExitState() override;

private:
    int lastIndex_ = -1;
};
