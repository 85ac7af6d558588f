#pragma once
#include <cstdint>
#include <map>
#include <utility>

#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/EventDispatcher.h"
#include "platform/physics/PhysicsProxies.h"

namespace ks {

// Sits inside the solver's step: decides which solid pairs may touch (layers, no triggers: those are
// found after the step) and queues collision-enter events. It never calls game code.
class ContactListener final : public b2ContactFilter, public b2ContactListener {
public:
    ContactListener(const CollisionMatrix& matrix, EventDispatcher& events)
        : matrix_(matrix), events_(events) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    // Layers are read live: a pair whose layers stopped colliding since the contact began is not solved.
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

private:
    const CollisionMatrix& matrix_;
    EventDispatcher& events_;
    // Touching fixture pairs per collider pair: a collider cut into several pieces still enters once.
    std::map<std::pair<uint64_t, uint64_t>, int> touching_;
};

}  // namespace ks
