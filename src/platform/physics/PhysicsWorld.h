#pragma once
// Internal to the physics module (brings in the solver's headers).
#include <memory>
#include <vector>

#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/EventDispatcher.h"
#include "platform/physics/PhysicsProxies.h"
#include "platform/physics/ShapeQueries.h"
#include "platform/physics/StaticAnchors.h"
#include "platform/physics/TriggerTracker.h"

namespace ks {

// The solver world behind a PhysicsSystem and the bookkeeping that keeps it equal to the scene:
// which colliders and bodies are in, where their transforms put them, and what changed.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // A collider enabling: it joins at the next sync or query.
    void AddCollider(Collider& c);
    // A collider disabling: it leaves at once; with `notify` its trigger partners get exits.
    void RemoveCollider(Collider& c, bool notify);
    // A collider being freed: it leaves silently and no queued event mentions it any more.
    void ForgetCollider(Collider& c);
    void AddBody(Rigidbody2D& rb);
    void RemoveBody(Rigidbody2D& rb);

    // Sync, solver step, write-back, trigger pass, delivery.
    void Step(float dt);
    // Pushes every transform that may have changed into the world (with `forStep`, also the moves and
    // forces for the step). Static colliders resting under a shared body are skipped until woken.
    void Sync(bool forStep, float dt);
    // Makes the world current enough for a query (see PhysicsSystem).
    void EnsureSynced();
    void MarkStale() { stale_ = true; }
    // Delivers queued events (exits of colliders that left since the last step).
    void DeliverPending();
    // A resting collider changed (its transform or shape): the next sync looks at it again.
    void Wake(const ColliderProxy& p) { resting_[p.index] = 0; }

    CollisionMatrix& matrix() { return matrix_; }
    ShapeQueries& queries() { return queries_; }
    int ColliderCount() const { return static_cast<int>(colliders_.size()); }
    int BodyCount() const { return static_cast<int>(bodies_.size()); }

private:
    void Resolve(ColliderProxy& p);
    void Place(ColliderProxy& p, BodyProxy* want, const Transform* anchorParent);
    uint64_t StampOf(const ColliderProxy& p) const;
    static bool IsResting(const ColliderProxy& p);
    void Repend(ColliderProxy& p);
    void Watch(ColliderProxy& p);
    static void Unwatch(ColliderProxy& p);
    void WakeAnchored();
    void SyncCollider(ColliderProxy& p);
    void SyncBody(BodyProxy& b, bool forStep, float dt);
    void ApplyMoves(BodyProxy& b, Vec2 pos, float dt);
    void WriteBack(BodyProxy& b);
    void Detach(ColliderProxy& p);
    BodyProxy* FindBody(const Collider& c) const;
    static bool ChainMatches(const ColliderProxy& p);
    static std::vector<const Transform*> Chain(const Transform& t);

    EventDispatcher events_;
    CollisionMatrix matrix_;
    ContactListener listener_{matrix_, events_};
    TriggerTracker triggers_;
    b2World world_{b2Vec2(0.0f, 0.0f)};
    ShapeQueries queries_{world_};
    StaticAnchors anchors_{world_};
    std::vector<std::unique_ptr<ColliderProxy>> colliders_;
    // Per collider (same index): 1 while it rests under its anchor, watched, and the sync skips it.
    std::vector<uint8_t> resting_;
    std::vector<std::unique_ptr<BodyProxy>> bodies_;
    std::vector<ColliderProxy*> pending_;  // joined or re-attached, not yet built
    uint64_t nextSerial_ = 1;
    bool stale_ = true;
};

}  // namespace ks
