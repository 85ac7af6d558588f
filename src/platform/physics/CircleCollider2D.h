#pragma once
#include "platform/physics/Collider.h"

namespace ks {

// A circle collider centred on the offset. The object's larger scale axis scales the radius; a zero
// or negative radius touches nothing.
class CircleCollider2D : public Collider {
public:
    CircleCollider2D() { shape_.kind = ColliderShape::Kind::Circle; }

    float radius() const { return shape_.radius; }
    void SetRadius(float radius);
};

}  // namespace ks
