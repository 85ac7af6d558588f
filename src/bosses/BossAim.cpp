/*
 * Pure angle arithmetic in degrees, with no state kept between calls.
 */
#include "bosses/BossAim.h"

#include <cmath>

float BossAim::AimAngle(ks::Vec2 delta) {
    // 0 − x, not −x: a point straight below must give +0 (atan2 of −0 would turn a full circle).
    return std::atan2(0.0f - delta.x, delta.y) * 57.29578f - 180.0f;
}

float BossAim::DeltaAngle(float from, float to) {
    // fmod keeps the sign of the difference, so one correction is enough: 350 to 10 gives −340,
    // then 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

float BossAim::StepToward(float current, float target, float maxStep) {
    const float d = DeltaAngle(current, target);
    // Returns current + d, not `target`, so the angle never jumps a full turn: 350 toward 10 ends
    // at 370.
    if (std::fabs(d) <= maxStep) return current + d;
    return current + (d > 0.0f ? maxStep : -maxStep);
}

std::vector<float> BossAim::RingAngles(int amount) {
    std::vector<float> out;
    if (amount <= 0) return out;
    const int step = 360 / amount;
    for (int i = 0; i < amount; ++i) out.push_back(static_cast<float>(step * i));
    return out;
}

std::vector<float> BossAim::FanAngles(float aim, int amount, float angleShot) {
    std::vector<float> out;
    if (amount <= 0) return out;
    // A single shot would divide by zero below.
    if (amount == 1) return {aim - 90.0f};
    const float each = angleShot / static_cast<float>(amount - 1);
    // Aim 0, three shots, 60 wide: start −120, step 30, giving −120, −90, −60.
    const float start = -angleShot / 2.0f - 90.0f;
    for (int j = 0; j < amount; ++j) out.push_back(aim + start + each * static_cast<float>(j));
    return out;
}
