#pragma once

// The wheel's turn, frame by frame, on one fixed step: it speeds up to kTopSpeed, then slows onto
// the drawn slot, first stopping short of it or beyond it (the feint) and creeping onto it. The
// angle is unbounded (degrees, anticlockwise positive; the wheel turns clockwise, so it falls).
class SpinWheelMotion {
public:
    static constexpr float kTopSpeed = 200.0f;
    static constexpr float kAcceleration = 150.0f;
    // The stop lies at least this far past the angle where the speed-up ended, so the wheel never
    // turns back to reach it.
    static constexpr float kLeastRunOut = 180.0f;

    // A spin from `angle` with the step `dt` (seconds) for every frame of it.
    void Begin(float angle, float dt);
    // One frame of the speed-up; false once it is over (the frame that reached top speed turns the
    // wheel a second time).
    bool StepSpeedUp();
    // The stop for slot `target` of slots `angleOfASlot` wide: −360 + angleOfASlot × target, lowered
    // by whole turns until it lies kLeastRunOut past the present angle. The feint is half a slot
    // short of it (`short` true) or half a slot beyond, less 10 degrees.
    void Aim(int target, float angleOfASlot, bool stopShort);
    // One frame of the slow-down; false once the wheel rests on the stop.
    bool StepSlowDown();

    // The stop for slot `target` before any whole turns are taken off (−360 + angleOfASlot × target).
    static float BaseStop(int target, float angleOfASlot) {
        return angleOfASlot * static_cast<float>(target) - 360.0f;
    }
    // Where the pointer's tick clip stands for a wheel angle: 1 − (angle mod slot) / slot, in (0, 1].
    static float PointerTime(float angle, float angleOfASlot);

    float angle() const { return angle_; }
    float speed() const { return speed_; }
    float targetAngle() const { return targetAngle_; }
    float intrigue() const { return intrigue_; }

private:
    float angle_ = 0.0f;
    float dt_ = 1.0f / 30.0f;
    float speed_ = 0.0f;
    float targetAngle_ = 0.0f;
    float intrigue_ = 0.0f;
};
