#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

namespace ks {
class Rigidbody2D;
}
class BossOneMachineGun;

// A wandering rocket of a boss fight: it flies along its own downward axis while turning toward a
// new random heading every so often; once it has left the screen it comes back as a shot fired by the
// boss's gun from above the camera.
class RocketMovementRandom : public ks::Behaviour {
public:
    ks::Ref<ks::Rigidbody2D> Rigi;
    float SpeedMovement = 5.0f;
    float SpeedRotation = 0.5f;
    ks::Vec2 movement;
    // Turn from and turn to, degrees.
    float CurrentAngle = 0.0f;
    float TargetAngle = 0.0f;
    float _RotateRate = 0.0f;
    // The boss's machine gun that fires the rocket's return shot, straight down from above the camera.
    ks::Ref<BossOneMachineGun> Gun;
    float DelayRocket = 2.0f;
    float Timer = 0.0f;
    // Distance from the camera at which the rocket counts as gone.
    static constexpr float kLeaveDistance = 12.0f;

    // Picks the next heading: a whole number of degrees in (-270, -90].
    void ChangeAngle();
    // Fires the return shot from above the camera and puts the rocket away.
    void ShootRocket();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
