#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class LineRenderer;
}

// A ring drawn as a line through `segments` + 1 points in its object's local space: the mark on the
// ground where an attack is about to land.
class DrawCircle : public ks::Behaviour {
public:
    int segments = 50;
    float xradius = 5.0f;
    float yradius = 5.0f;
    float width = 0.06f;
    ks::Ref<ks::LineRenderer> line;

    // Sets the radii and lays the points out: point i at (sin a * xradius, cos a * yradius), a from
    // 20 degrees up by 360 / segments. Finds the object's line when none is set; a count below 3
    // segments draws 3.
    void Init(float xRadius, float yRadius);
    // Shows the ring.
    void SetActive();
    // Hides the ring.
    void SetDeactive();
};
