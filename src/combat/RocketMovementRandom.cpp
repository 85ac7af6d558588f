/*
 * Steers a rocket along a heading that keeps turning until it is far enough from the camera to be
 * replaced by a gun shot. Update tests the distance first, then sets the velocity from the current
 * rotation, and then either advances the turn or has ChangeAngle start another.
 */
#include "combat/RocketMovementRandom.h"

#include <cmath>

#include "bosses/BossOneMachineGun.h"
#include "combat/RotationMath.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"

namespace {
constexpr float kShotHeightAboveCamera = 20.0f;
}  // namespace

void RocketMovementRandom::Awake() {
    if (!Rigi) Rigi = gameObject().GetComponent<ks::Rigidbody2D>();
    ChangeAngle();
}

void RocketMovementRandom::OnEnable() {
    transform().SetRotation(transform().rotation() + static_cast<float>(engine().random().Range(-90, 90)));
    Timer = DelayRocket;
}

void RocketMovementRandom::ChangeAngle() {
    TargetAngle = static_cast<float>(engine().random().Range(-269, -89));
    CurrentAngle = transform().rotation();
    _RotateRate = 0.0f;
}

void RocketMovementRandom::Update() {
    const ks::Camera* cam = ks::Camera::Main(gameObject().scene());
    // Without a main camera there is no distance to test, and the rocket goes on wandering.
    if (cam && ks::Vec2::Distance(transform().position(), cam->transform().position()) >= kLeaveDistance) {
        ShootRocket();
        return;
    }
    const float h = transform().rotation() * ks::kDeg2Rad;
    // Rotation 0 gives (0, -1), straight down, and 90 degrees gives (1, 0), to the right.
    movement = ks::Vec2{std::sin(h), -std::cos(h)} * SpeedMovement;
    if (ks::Rigidbody2D* body = Rigi.Get()) body->SetVelocity(movement);
    // The rate grows by SpeedRotation a second, so at 0.5 a turn takes about 2 s. Testing it
    // before Slerp keeps the fraction at 1 or below, and the next turn starts from the rotation
    // reached, without a jump.
    if (_RotateRate > 1.0f) {
        ChangeAngle();
        return;
    }
    transform().SetRotation(RotationMath::Slerp(CurrentAngle, TargetAngle, _RotateRate));
    _RotateRate += SpeedRotation * engine().time().deltaTime;
}

void RocketMovementRandom::ShootRocket() {
    const ks::Camera* cam = ks::Camera::Main(gameObject().scene());
    if (BossOneMachineGun* gun = Gun.Get(); gun && cam) {
        const ks::Vec2 c = cam->transform().position();
        gun->transform().SetPosition(
            {c.x + static_cast<float>(engine().random().Range(-5, 5)), c.y + kShotHeightAboveCamera});
        gun->transform().SetRotation(-90.0f);
        gun->Shoot();
    }
    // Outside the condition on purpose of order: with no gun or no camera the rocket is still put
    // away, just without a return shot.
    gameObject().SetActive(false);
}
