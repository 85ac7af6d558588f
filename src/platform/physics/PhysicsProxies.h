#pragma once
// Internal to the physics module: the per-collider and per-body records that tie our components to
// the solver's objects. Only physics sources include this (it brings in the solver's headers).
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"

namespace ks {

struct ColliderProxy;

struct BodyProxy {
    Rigidbody2D* rb = nullptr;
    b2Body* body = nullptr;
    size_t index = 0;
    Vec2 pos;            // transform position last pushed or written back
    float rot = 0.0f;    // transform rotation (degrees) last pushed or written back
    float angle = 0.0f;  // body angle (radians) that matches `rot`
    bool restoreVelocity = false;
    bool restoreAngular = false;
    b2Vec2 savedVelocity{0.0f, 0.0f};
    float savedAngular = 0.0f;
    std::vector<ColliderProxy*> colliders;
};

struct ColliderProxy {
    Collider* collider = nullptr;
    uint64_t serial = 0;  // registration order: queries and events are ordered by it
    size_t index = 0;
    BodyProxy* body = nullptr;  // attached body, or null for a static collider on its own body
    b2Body* ownBody = nullptr;
    std::vector<b2Fixture*> fixtures;
    std::vector<const Transform*> chain;  // ancestors when attached, to notice re-parenting
    Vec2 pos;                             // pose relative to the body (attached) or in the world (own body)
    float rot = 0.0f;
    Vec2 scale{1.0f, 1.0f};
    uint32_t version = 0;
    uint64_t stamp = 0;  // the transform's world stamp when last synced
    int layer = 0;
    bool built = false;

    b2Body* Body() const { return body ? body->body : ownBody; }
    bool IsStatic() const { return !body || body->rb->bodyType() == BodyType::Static; }
};

inline ColliderProxy* ProxyOf(b2Fixture* f) {
    return reinterpret_cast<ColliderProxy*>(f->GetUserData().pointer);
}
inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace ks
