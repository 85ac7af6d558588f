#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/EventDispatcher.h"
#include "platform/physics/PhysicsProxies.h"

namespace ks {

// Finds which collider pairs involving a trigger overlap after a step and turns the changes into
// enter / stay / exit events. Only colliders on moving (kinematic or dynamic) bodies look around,
// so a level full of static tiles costs nothing while nothing moves near it.
class TriggerTracker {
public:
    // Compares the overlaps now with those of the previous step and queues the events. Only the
    // colliders of the moving bodies are visited.
    void Update(b2World& world, const std::vector<std::unique_ptr<BodyProxy>>& bodies,
                const CollisionMatrix& matrix, EventDispatcher& events);
    // Forgets a collider leaving the world; with `notify`, its pairs get exit events.
    void Remove(const ColliderProxy& p, EventDispatcher* events);
    size_t PairCount() const { return pairs_.size(); }

private:
    struct Pair {
        uint64_t lo = 0, hi = 0;  // serials, lo < hi
        Collider* a = nullptr;    // the collider with serial lo
        Collider* b = nullptr;
        bool operator<(const Pair& o) const { return lo != o.lo ? lo < o.lo : hi < o.hi; }
        bool operator==(const Pair& o) const { return lo == o.lo && hi == o.hi; }
    };
    void Collect(b2World& world, ColliderProxy& p, const CollisionMatrix& matrix);
    static bool Candidate(const ColliderProxy& p, const ColliderProxy& q, const CollisionMatrix& matrix);
    static void Emit(EventDispatcher& events, PhysicsEvent::Kind kind, const Pair& pair);

    std::vector<Pair> pairs_;  // sorted
    std::vector<Pair> now_;
    std::vector<OverlapMemo> memo_;  // the tests of the collider being visited
};

}  // namespace ks
