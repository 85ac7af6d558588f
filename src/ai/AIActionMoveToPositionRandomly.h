#pragma once
#include "platform/core/Vec2.h"
#include "platform/framework/AIAction.h"

namespace ks {
class Collider;
}

// Roams the visible area: whenever its route has ended it walks to a random cell within RangeSpaw of
// the camera's centre. Two roaming enemies that meet back off one unit; only while this state runs.
class AIActionMoveToPositionRandomly : public ks::AIAction {
public:
    int RangeSpaw = 5;
    ks::Vec2 StartPos;

    void OnEnterState() override;
    void PerformAction() override;
    void OnExitState() override;
    void OnTriggerEnter2D(ks::Collider* other) override;
};
