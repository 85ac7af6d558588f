#pragma once
#include <vector>

#include "platform/core/Vec2.h"

namespace ks {

class Collider;
class Rigidbody2D;
class GameObject;

// One point where two solid colliders touch.
struct ContactPoint2D {
    Vec2 point;        // world position of the contact
    Vec2 normal;       // unit normal pointing from the other collider towards this one
    float separation;  // negative while the shapes overlap
};

// What OnCollisionEnter2D receives: the collider that was touched and where, seen from the receiver.
struct Collision {
    Collider* collider = nullptr;     // the other collider
    Collider* ownCollider = nullptr;  // the receiver's collider that was touched
    std::vector<ContactPoint2D> contacts;
    Vec2 relativeVelocity;  // velocity of the other body relative to the receiver's, at the contact

    // The other collider's object and body (the body may be absent: static collider).
    GameObject* gameObject() const;
    Rigidbody2D* rigidbody() const;
};

}  // namespace ks
