#pragma once
#include "platform/core/Vec2.h"
#include "platform/framework/AIAction.h"
#include "platform/physics/LayerMask.h"

// Wanders along open directions: it turns (standing still) to the direction with the most room,
// walks once the turn has arrived, and picks again when a box cast ahead meets an obstacle.
class AIActionMoveRandomly2D : public ks::AIAction {
public:
    ks::Vec2 _direction{1.0f, 0.0f};
    float _lastObstacleDetectionTimestamp = 0.0f;
    float _lastDirectionChangeTimestamp = 0.0f;

    void Initialization() override;
    void PerformAction() override;
    void OnExitState() override;

    // Of 0, 90, 180 and 270 degrees (skipping the one equal to the unsigned angle between +x and
    // `facing`), the one whose ray of `reach` against `mask` from `from` runs farthest; a ray that
    // hits nothing counts the full reach. Earlier candidates win ties; 0 degrees when all are 0.
    static ks::Vec2 WiseDirection(ks::Vec2 from, ks::Vec2 facing, float reach, ks::LayerMask mask);

private:
    void CheckForObstacles();
    void PickDirection();
    float Now() const;
};
