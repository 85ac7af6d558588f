#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/physics/LayerMask.h"

namespace ks {

class Light2D;

// What an enemy sees: targets on `targetMask` within `visionRadius`, inside `visionAngle` around the
// facing, with no collider of `obstacleMask` on the straight line to them. The scan runs every
// `scanFrequency` seconds of game time (0: every frame) and fills visibleTargets, nearest first. The
// facing is set by the rotation code (SetDirectionAndAngles) or follows the object's rotation. When a
// Light2D is set (night levels), it is kept shaped like the cone.
class ConeOfVision2D : public Behaviour {
public:
    float visionRadius = 5.0f;
    // Full opening in degrees (360: all around).
    float visionAngle = 90.0f;
    LayerMask obstacleMask = LayerMask::FromLayer(4);
    LayerMask targetMask = LayerMask::FromLayer(2);
    float scanFrequency = 0.1f;
    // True: the facing is the object's world rotation; false: the last SetDirectionAndAngles.
    bool followTransformRotation = false;
    // Drawn as a cone of light when set.
    Ref<Light2D> visionLight;

    // Facing from Euler angles (z in degrees, 0 along +x).
    void SetDirectionAndAngles(float eulerZ);
    void SetDirection(Vec2 direction);
    Vec2 direction() const { return direction_; }
    float eulerZ() const { return angle_; }
    // The origin of the cone (the object's world position).
    Vec2 origin() const;

    // Targets seen by the last scan, nearest first (destroyed ones read as absent).
    const std::vector<Ref<GameObject>>& visibleTargets() const { return visible_; }
    bool HasVisibleTarget() const;
    // Scans now.
    void ScanForTargets();
    // Whether `point` lies within radius and angle (no obstacle test).
    bool IsInCone(Vec2 point) const;
    // Whether nothing of obstacleMask lies between the origin and `point`.
    bool IsLineClear(Vec2 point) const;

    void Update() override;

private:
    void SyncLight();

    Vec2 direction_{1.0f, 0.0f};
    float angle_ = 0.0f;
    float scanClock_ = 0.0f;
    bool scannedOnce_ = false;
    std::vector<Ref<GameObject>> visible_;
};

}  // namespace ks
