/*
 * Pure functions that keep no state: callers hold the clocks and angles, and divisors are checked
 * before use.
 */
#include "bosses/boss5/Boss5Rules.h"

#include <algorithm>
#include <cmath>

namespace Boss5Rules {

ks::Vec2 FacingOf(float bossRotation) {
    return ks::Vec2::FromAngle(bossRotation - 90.0f);
}

Dash DashToward(ks::Vec2 boss, ks::Vec2 target, float bossRotation) {
    const ks::Vec2 d = target - boss;
    const float length = d.Length();
    Dash dash;
    dash.distance = std::max(length, kMinimumDash);
    // A player standing on the boss gives a zero vector, whose normal is NaN.
    dash.direction = length > 1e-4f ? d * (1.0f / length) : FacingOf(bossRotation);
    return dash;
}

float ShardLifetime(float distanceToTarget, float shardSpeed) {
    if (!(shardSpeed > 0.0f)) return 0.0f;
    // Speed 50 covers 5 units a second, so a target 10 units away gives 2 seconds.
    return distanceToTarget / (shardSpeed / 10.0f);
}

ks::Vec2 IceSpotAt(ks::Vec2 position, ks::Vec2 movement) {
    // At x = 3.7, moving right gives 3.5 and moving left gives 2.5.
    return {std::trunc(position.x) + (movement.x > 0.0f ? 0.5f : -0.5f),
            std::trunc(position.y) + (movement.y > 0.0f ? 0.5f : -0.5f)};
}

float AdvanceTurn(float share, float frameTime, float turnTime) {
    if (!(turnTime > 0.0f)) return 1.0f;
    // The share may pass 1, so callers must test for >= 1, not equality.
    return share + frameTime / turnTime;
}

float WalkInput(float dx) {
    return std::clamp(dx, -1.0f, 1.0f);
}

}  // namespace Boss5Rules
