/*
 * Turns a light's settings into the shape NightOverlay collects, clamping out-of-range values in
 * the copy only.
 */
#include "platform/render/Light2D.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace ks {

LightShape Light2D::GetShape() const {
    LightShape s;
    s.center = transform().position();
    s.radius = std::max(radius, 0.0f);
    s.intensity = std::clamp(intensity, 0.0f, 1.0f);
    s.softness = std::clamp(softness, 0.0f, 1.0f);
    s.cone = shape == Shape::Cone;
    // The sum isn't wrapped: 350 plus a rotation of 20 gives 370.
    s.direction = direction + transform().rotation();
    s.angle = std::clamp(coneAngle, 0.0f, 360.0f);
    s.tint = tint;
    s.tint.a = std::clamp(tint.a, 0.0f, 1.0f);
    return s;
}

}  // namespace ks
