#pragma once
#include "platform/core/Behaviour.h"
#include "platform/render/DrawCommand.h"

namespace ks {

// A light that cuts into the night overlay at its object's position: a disc (the glow around the
// player, a lamp) or a cone (an enemy's field of vision). Only active, enabled lights count.
class Light2D : public Behaviour {
public:
    enum class Shape { Disc, Cone };

    Shape shape = Shape::Disc;
    float radius = 3.0f;      // world units
    float intensity = 1.0f;   // 1 clears the darkness at the centre
    float softness = 0.3f;    // outer fraction of the radius that fades out
    float coneAngle = 60.0f;  // full opening of a cone, degrees
    float direction = 0.0f;   // cone direction in degrees, added to the object's rotation
    // Colour cast on the lit area, `tint.a` its strength; 0 (the default) leaves the area clear.
    Color tint{1, 1, 1, 0};

    // The light as the draw list carries it, in world units.
    LightShape GetShape() const;
};

}  // namespace ks
