#pragma once
#include <vector>

#include "platform/core/Vec2.h"

// The angles the boss attacks aim by. A boss turned to AimAngle(d) faces its downward side along d;
// a shot fired at angle θ flies along (cos θ, sin θ), so the shot toward d is AimAngle(d) − 90.
class BossAim {
public:
    // atan2(−dx, dy) in degrees, less 180: (0, −5) → 0, (5, 0) → −270, (−5, 0) → −90, (0, 5) → −180.
    static float AimAngle(ks::Vec2 delta);
    // The signed shortest turn from `from` to `to`, in (−180, 180].
    static float DeltaAngle(float from, float to);
    // `current` turned the shortest way toward `target` by at most `maxStep` degrees.
    static float StepToward(float current, float target, float maxStep);
    // The ring of `amount` shots: shot i at (360 integer-divided by amount) × i. Empty for 0 or less.
    static std::vector<float> RingAngles(int amount);
    // A fan of `amount` shots `angleShot` wide centred on the shot toward the aim angle `aim`: one shot
    // at aim − 90, or aim − angleShot / 2 − 90 + angleShot / (amount − 1) × j.
    static std::vector<float> FanAngles(float aim, int amount, float angleShot);
};
