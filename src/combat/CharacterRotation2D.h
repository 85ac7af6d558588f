#pragma once
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/framework/CharacterAbility.h"
#include "platform/physics/LayerMask.h"

namespace ks {
class ConeOfVision2D;
class GameObject;
}  // namespace ks

// Turns a character's body (its rotating model): toward its movement, toward its target, to a fixed
// angle, or in a search sweep back and forth around its facing. It can also probe the surroundings
// with rays for a direction free of walls, turn there, and sweep. Facings are degrees about the
// screen axis; "wanted" is the rotation the model gets at the start of the next frame's step.
class CharacterRotation2D : public ks::CharacterAbility {
public:
    enum class RotationModes {
        None = 0,
        Angle = 1,
        MovementDirection = 2,
        TargetPosition = 3,
        Both = 4,
        Free = 5
    };
    enum class RotationSpeeds { Instant = 0, Smooth = 1, SmoothAbsolute = 2 };

    // The current mode (other parts of the game write it).
    RotationModes RotationMode = RotationModes::None;
    // The rotating body; the character's model when not set.
    ks::Ref<ks::GameObject> MovementRotatingModel;
    // Speed factor of movement facing and fixed-angle turns (fraction of the gap per second).
    float RotateToFaceMovementDirectionSpeed = 0.1f;
    // Speed factor of target facing.
    float RotateToTarget = 0.95f;
    float AbsoluteThresholdMovement = 0.5f;
    // Unit vector of the model's facing and its angle in [0, 360), refreshed by every turning step.
    ks::Vec2 ModelDirection{1.0f, 0.0f};
    float ModelAngles = 0.0f;
    ks::Vec2 _lastMovement;
    // The movement in the model's frame, refreshed after every frame's updates.
    ks::Vec2 _relativeSpeed;
    ks::Vec2 _relativeSpeedNormalized;
    // The rotation a fixed-angle turn or a smooth target turn aims at.
    float _goalRotation = 0.0f;
    // The rotation applied to the model each frame.
    float _newMovementQuaternion = 0.0f;
    ks::Ref<ks::GameObject> _target;
    // Goal of Angle mode.
    float _newAngle = 0.0f;
    ks::Ref<ks::ConeOfVision2D> Vision;
    float Start_Angle = 0.0f;
    // Sweep speed, degrees a second, and its multiplier; width of the sweep and its limits.
    float SpeedSearch = 10.0f;
    float SearchAngle = 90.0f;
    float ConfigSearchSpeed = 1.0f;
    float LimitAngleUp = 0.0f;
    float LimitAngleDown = 0.0f;
    // +1 counter-clockwise, -1 clockwise.
    float SearchSide = 1.0f;
    // Layers that block the probing rays.
    ks::LayerMask ObstacleMask = ks::LayerMask::FromLayer(ks::Layers::Obstacle);

    RotationSpeeds MovementRotationSpeed() const { return movementRotationSpeed_; }
    void SetMovementRotationSpeed(RotationSpeeds s) { movementRotationSpeed_ = s; }
    // A search (sweep or direction detection) is under way.
    bool IsSearching() const { return isSearching_; }
    // The model faces the target within the tolerance.
    bool IsFacing() const { return isFacing_; }

    // Clears IsFacing and sets the mode.
    void SwitchRotationType(RotationModes mode);
    // true: probes for a free direction, turns there and sweeps; false: sweeps from the facing now.
    // Either way the character looks around (LOOK animation).
    virtual void CallRotateAngle(bool detect);
    // Ends any search now: the sweep or the probe routine, and the look animation.
    void StopSearching();
    // Sweep limits: half of SearchAngle above and below the facing now.
    void SetUpLimited();
    // Sets the facing at once (spawners give characters their first facing this way).
    void RotateFixAngle(float angle);
    // The probe-turn-sweep routine of CallRotateAngle(true).
    ks::Routine Detect_True_DirectTion();
    // The free direction the probe would choose now (the farthest-hit ray when all are blocked).
    float ProbeFreeDirection();

    void Initialization() override;
    void OnEnable() override;
    void ProcessAbility() override;
    void LateUpdate() override;

protected:
    // The frame's turning steps, in order (ProcessAbility runs them).
    void RunRotationSteps();
    // Tolerance of IsFacing, degrees.
    virtual float FacingTolerance() const { return 3.0f; }
    // The sweep has reached its lower limit.
    virtual void EndSweep();
    // A fixed-angle turn has arrived at its goal.
    virtual void EndFixedAngleTurn();
    ks::Vec2 ControllerDirection() const;

    ks::GameObject* Model() const;
    float ModelRotation() const;
    // The point the target step turns to, or false when there is none.
    bool TargetPoint(ks::Vec2& out) const;
    void RefreshModelVectors();
    void SetLookAnimation(bool look);
    bool isSearching_ = false;
    bool isFacing_ = false;
    ks::RoutineId detectRoutine_ = 0;

private:
    void RotateToFaceMovementDirection();
    void RotateToFaceTarget();
    void RotateModel();
    void RotateSearch();
    void RotateFixedAngle();
    float SmoothToward(float angle, float speed) const;

    RotationSpeeds movementRotationSpeed_ = RotationSpeeds::Smooth;
};
