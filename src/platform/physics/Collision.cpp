/*
 * Follows the collider pointer of a collision or ray hit to its object, body or transform, giving
 * null when there is no collider.
 */
#include "platform/physics/Collision.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit2D.h"

namespace ks {

GameObject* Collision::gameObject() const {
    return collider ? &collider->gameObject() : nullptr;
}
Rigidbody2D* Collision::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
Transform* RaycastHit2D::transform() const {
    return collider ? &collider->transform() : nullptr;
}

}  // namespace ks
