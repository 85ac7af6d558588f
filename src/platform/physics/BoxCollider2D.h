#pragma once
#include "platform/physics/Collider.h"

namespace ks {

// A rectangle collider, `size` wide and high before the object's scale, centred on the offset. A size
// with a zero or negative side has no area: the collider stays enabled but touches nothing (used to
// switch a damage area off without disabling it).
class BoxCollider2D : public Collider {
public:
    BoxCollider2D() { shape_.kind = ColliderShape::Kind::Box; }

    Vec2 size() const { return shape_.size; }
    void SetSize(Vec2 size);
};

}  // namespace ks
