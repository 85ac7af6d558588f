/*
 * Filters solid contacts by layer and turns the solver's fixture contacts into one enter event per
 * collider pair. BeginContact and EndContact keep a shared count under the same key, and PreSolve
 * repeats the filter for contacts that already exist.
 */
#include "platform/physics/ContactListener.h"

namespace ks {
namespace {
// Sorted serials give one key whichever fixture is A: (7, 3) and (3, 7) both become (3, 7).
std::pair<uint64_t, uint64_t> Key(b2Contact* c) {
    const uint64_t a = ProxyOf(c->GetFixtureA())->serial, b = ProxyOf(c->GetFixtureB())->serial;
    return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}
}  // namespace

bool ContactListener::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (a->IsSensor() || b->IsSensor()) return false;
    return matrix_.Collide(ProxyOf(a)->collider->layer(), ProxyOf(b)->collider->layer());
}

void ContactListener::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
    // Disabling a contact lasts for the current step only, so this is decided again each time.
    if (!ShouldCollide(contact->GetFixtureA(), contact->GetFixtureB())) contact->SetEnabled(false);
}

void ContactListener::BeginContact(b2Contact* contact) {
    // If two pieces of a collider touch, the count goes 1, 2 and only the first queues an event.
    if (++touching_[Key(contact)] > 1) return;
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    PhysicsEvent e;
    e.kind = PhysicsEvent::Kind::CollisionEnter;
    e.a = ProxyOf(fa)->collider;
    e.b = ProxyOf(fb)->collider;
    const int n = contact->GetManifold()->pointCount;
    const b2Vec2 normal = wm.normal;
    for (int i = 0; i < n; ++i)
        e.contacts.push_back({FromB2(wm.points[i]), FromB2(normal), wm.separations[i]});
    // Without a manifold point, A's centre of mass serves as the place to compare velocities.
    const b2Vec2 at = n > 0 ? wm.points[0] : fa->GetBody()->GetWorldCenter();
    const b2Vec2 va = fa->GetBody()->GetLinearVelocityFromWorldPoint(at);
    const b2Vec2 vb = fb->GetBody()->GetLinearVelocityFromWorldPoint(at);
    e.relativeVelocity = FromB2(vb - va);
    events_.Push(std::move(e));
}

}  // namespace ks

namespace ks {

void ContactListener::EndContact(b2Contact* contact) {
    auto it = touching_.find(Key(contact));
    // Erased at zero, so the next touch of this pair enters again.
    if (it != touching_.end() && --it->second <= 0) touching_.erase(it);
}

}  // namespace ks
