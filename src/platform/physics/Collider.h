#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Bounds2D.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/Collision.h"

namespace ks {

class PhysicsSystem;
class Rigidbody2D;
struct ColliderProxy;

// Base of the 2D colliders. A collider takes part in physics while it is enabled and its object is
// active; it follows OnEnable / OnDisable and leaves the world when destroyed. Its layer and tag are
// its object's. It belongs to the nearest enabled Rigidbody2D on its object or an ancestor, and is
// static when there is none. The object's world position, rotation and scale place it; the physics
// system reads transforms before every step, so moving an object moves its colliders.
class Collider : public Behaviour {
public:
    ~Collider() override;

    // A trigger reports overlaps (OnTriggerEnter2D / Stay2D / Exit2D) and never blocks bodies.
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // Centre of the shape in the object's local space (scaled with the object).
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    // The object's physics layer and tag.
    int layer() const { return gameObject().layer; }
    const std::string& tag() const { return gameObject().tag; }
    bool CompareTag(const std::string& t) const { return tag() == t; }

    // The body this collider moves with, or null when it is static. Found by walking up the
    // hierarchy, and kept until the scene's structure changes.
    Rigidbody2D* attachedRigidbody() const;
    // World axis-aligned box around the shape as the transform places it now.
    Bounds2D bounds() const;
    // The shape in local space (without offset and scale).
    const ColliderShape& shape() const { return shape_; }
    // Bumped on every change of shape, offset or trigger flag; the physics system rebuilds on change.
    uint32_t shapeVersion() const { return shapeVersion_; }
    // True while the collider is in a physics world.
    bool IsSimulated() const { return proxy_ != nullptr; }

    void OnEnable() final;
    void OnDisable() final;

protected:
    Collider() = default;
    // Subclasses change shape_ and then call this.
    void ShapeChanged() {
        ++shapeVersion_;
        if (proxy_) WakeProxy();
    }
    ColliderShape shape_;

private:
    friend class PhysicsWorld;
    void WakeProxy();
    Vec2 offset_;
    bool isTrigger_ = false;
    uint32_t shapeVersion_ = 0;
    PhysicsSystem* system_ = nullptr;
    ColliderProxy* proxy_ = nullptr;
    // The last answer of attachedRigidbody and the structure version it was found at (0: none yet,
    // the version starts past it once anything has been added).
    mutable Rigidbody2D* rigidbody_ = nullptr;
    mutable uint64_t rigidbodyVersion_ = 0;
};

}  // namespace ks
