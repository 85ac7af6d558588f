#pragma once
// Internal to the physics module: the per-collider and per-body records that tie our components to
// the solver's objects. Only physics sources include this (it brings in the solver's headers).
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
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

// A static body shared by the rigidbody-less colliders under one parent, placed where that parent is.
struct AnchorProxy {
    const Transform* key = nullptr;  // the parent it was made for (compared, never read through)
    Ref<const Transform> parent;     // the same parent while it lives
    b2Body* body = nullptr;
    uint64_t stamp = 0;  // the parent's world stamp when last placed
    Vec2 pos;            // the parent's pose as pushed to the body
    float rot = 0.0f;
    Vec2 scale{1.0f, 1.0f};
    uint64_t scaleEpoch = 0;              // moves on when the parent's world scale changes
    std::vector<const Transform*> chain;  // the parent's ancestors, to notice it being re-parented
    uint64_t chainEpoch = 0;              // moves on when they change
    int users = 0;
};

class PhysicsWorld;

// What the trigger tracker found when it last tested one of a moving collider's fixtures against
// another fixture: the same fixtures at the same poses overlap the same way again.
struct OverlapMemo {
    const b2Fixture* own = nullptr;
    const b2Fixture* other = nullptr;
    uint64_t ownStamp = 0, otherStamp = 0;  // the fixtures' builds (a freed fixture's address comes back)
    b2Transform ownPose, otherPose;
    bool overlap = false;
};

// A collider in the solver. It watches its transform while it rests under an anchor, so that the sync
// need not look at it until it changes.
struct ColliderProxy final : TransformWatcher {
    void OnTransformChanged() override;

    PhysicsWorld* world = nullptr;
    Collider* collider = nullptr;
    const Transform* transform = nullptr;  // the collider's (an object keeps its transform)
    const GameObject* object = nullptr;
    uint64_t serial = 0;  // registration order: queries and events are ordered by it
    size_t index = 0;
    BodyProxy* body = nullptr;      // attached body, or null for a static collider
    AnchorProxy* anchor = nullptr;  // static: the shared body of its parent...
    b2Body* ownBody = nullptr;      // ...or a body of its own (a root, or one that moved under its parent)
    bool loner = false;             // moved under its parent once: keeps a body of its own
    std::vector<b2Fixture*> fixtures;
    uint64_t fixtureStamp = 0;            // new for every build or clearing of the fixtures, never reused
    std::vector<OverlapMemo> overlaps;    // the trigger tracker's tests of the last step
    std::vector<const Transform*> chain;  // ancestors when attached, to notice re-parenting
    Vec2 pos;                             // pose relative to the body (attached, anchored) or in the world
    float rot = 0.0f;
    Vec2 scale{1.0f, 1.0f};
    uint32_t version = 0;
    uint64_t anchorChainEpoch = 0;  // the anchor's chain epoch when last synced
    uint64_t localStamp = 0;        // the transform's local stamp when last synced
    uint64_t stamp = 0;  // world stamp when last synced (anchored: local stamp plus the anchor's scale epoch)
    int layer = 0;
    bool built = false;

    b2Body* Body() const { return body ? body->body : anchor ? anchor->body : ownBody; }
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
