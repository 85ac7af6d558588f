#pragma once
#include <algorithm>

#include "platform/core/Vec2.h"

// Turning in the plane. A facing is one angle about the screen axis, so a spherical interpolation
// between two facings is a turn along the shorter way by a fraction of the difference.
namespace RotationMath {

// From `from` toward `to` along the shorter way by fraction t (clamped to [0, 1]); not wrapped.
inline float Slerp(float from, float to, float t) {
    return from + ks::DeltaAngle(from, to) * std::clamp(t, 0.0f, 1.0f);
}

// Unsigned angle between two facings, degrees in [0, 180].
inline float Between(float a, float b) {
    return std::abs(ks::DeltaAngle(a, b));
}

}  // namespace RotationMath
