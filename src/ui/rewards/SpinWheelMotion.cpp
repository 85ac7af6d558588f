/*
 * Steps the wheel's angle and speed without touching the scene. The order is Begin, StepSpeedUp
 * until false, Aim, then StepSlowDown until false.
 */
#include "ui/rewards/SpinWheelMotion.h"

#include <algorithm>
#include <cmath>

namespace {

float MoveTowards(float from, float to, float most) {
    if (std::fabs(to - from) <= most) return to;
    return from + (to > from ? most : -most);
}

}  // namespace

void SpinWheelMotion::Begin(float angle, float dt) {
    angle_ = angle;
    dt_ = dt > 0.0f ? dt : 1.0f / 30.0f;
    speed_ = 0.0f;
    intrigue_ = 0.0f;
}

bool SpinWheelMotion::StepSpeedUp() {
    if (speed_ >= kTopSpeed) return false;
    speed_ = MoveTowards(speed_, kTopSpeed, kAcceleration * dt_);
    angle_ -= speed_ * dt_;
    if (speed_ >= kTopSpeed) angle_ -= speed_ * dt_;
    return speed_ < kTopSpeed;
}

void SpinWheelMotion::Aim(int target, float angleOfASlot, bool stopShort) {
    targetAngle_ = BaseStop(target, angleOfASlot);
    // For a 45 degree slot this is 12.5 or -32.5. The angle falls, so the positive one halts
    // before the stop.
    intrigue_ = angleOfASlot * (stopShort ? 0.5f : -0.5f) - 10.0f;
    while (std::max(targetAngle_, targetAngle_ + intrigue_) > angle_ - kLeastRunOut) targetAngle_ -= 360.0f;
}

bool SpinWheelMotion::StepSlowDown() {
    if (intrigue_ == 0.0f && angle_ == targetAngle_) return false;
    const float aim = targetAngle_ + intrigue_;
    // Speed eases with distance: 180 degrees away asks for 70, and the floor of 10 keeps the wheel
    // from stalling before its aim.
    const float wanted = std::min(kTopSpeed, std::fabs(angle_ - aim) / 3.0f + 10.0f);
    speed_ = MoveTowards(speed_, wanted, dt_ * 2.0f * (std::fabs(speed_) + 5.0f));
    angle_ = MoveTowards(angle_, aim, speed_ * dt_);
    // With the feint gone, later steps aim at the stop itself.
    if (angle_ == aim) intrigue_ = 0.0f;
    return !(intrigue_ == 0.0f && angle_ == targetAngle_);
}

float SpinWheelMotion::PointerTime(float angle, float angleOfASlot) {
    if (angleOfASlot <= 0.0f) return 1.0f;
    float within = std::fmod(angle, angleOfASlot);
    if (within < 0.0f) within += angleOfASlot;
    return 1.0f - within / angleOfASlot;
}
