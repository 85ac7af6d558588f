#include "platform/physics/TriggerTracker.h"

#include <algorithm>

#include "platform/physics/ShapeMath.h"

namespace ks {

bool TriggerTracker::Candidate(const ColliderProxy& p, const ColliderProxy& q,
                               const CollisionMatrix& matrix) {
    if (&p == &q || (p.body && p.body == q.body)) return false;
    if (!p.collider->isTrigger() && !q.collider->isTrigger()) return false;
    // Both moving: the one registered first reports the pair, so it is found once.
    if (!q.IsStatic() && q.serial < p.serial) return false;
    return matrix.Collide(p.collider->layer(), q.collider->layer());
}

void TriggerTracker::Collect(b2World& world, ColliderProxy& p, const CollisionMatrix& matrix) {
    // Straight through the broad phase, as the world's own query goes, without its extra hops.
    const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
    struct Query {
        const b2BroadPhase* broadPhase;
        ColliderProxy* self;
        b2Fixture* fixture;
        const CollisionMatrix* matrix;
        std::vector<Pair>* out;
        bool QueryCallback(int32 id) {
            b2Fixture* f = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(id))->fixture;
            ColliderProxy* q = ProxyOf(f);
            if (!Candidate(*self, *q, *matrix) || !ShapeMath::Overlap(*fixture, *f)) return true;
            Pair pair;
            pair.lo = std::min(self->serial, q->serial);
            pair.hi = std::max(self->serial, q->serial);
            pair.a = self->serial < q->serial ? self->collider : q->collider;
            pair.b = self->serial < q->serial ? q->collider : self->collider;
            out->push_back(pair);
            return true;
        }
    } query{&broadPhase, &p, nullptr, &matrix, &now_};
    for (b2Fixture* f : p.fixtures) {
        query.fixture = f;
        broadPhase.Query(&query, f->GetAABB(0));
    }
}

void TriggerTracker::Emit(EventDispatcher& events, PhysicsEvent::Kind kind, const Pair& pair) {
    PhysicsEvent e;
    e.kind = kind;
    e.a = pair.a;
    e.b = pair.b;
    events.Push(std::move(e));
}

void TriggerTracker::Update(b2World& world, const std::vector<std::unique_ptr<BodyProxy>>& bodies,
                            const CollisionMatrix& matrix, EventDispatcher& events) {
    now_.clear();
    // The pairs are sorted below, so the order of the visit does not matter.
    for (auto& b : bodies) {
        if (b->rb->bodyType() == BodyType::Static) continue;
        for (ColliderProxy* p : b->colliders)
            if (!p->fixtures.empty()) Collect(world, *p, matrix);
    }
    std::sort(now_.begin(), now_.end());
    now_.erase(std::unique(now_.begin(), now_.end()), now_.end());
    // Walk both sorted lists: only in the old one -> exit, in both -> stay, only new -> enter.
    size_t i = 0, j = 0;
    while (i < pairs_.size() || j < now_.size()) {
        if (j == now_.size() || (i < pairs_.size() && pairs_[i] < now_[j])) {
            Emit(events, PhysicsEvent::Kind::TriggerExit, pairs_[i++]);
        } else if (i == pairs_.size() || now_[j] < pairs_[i]) {
            Emit(events, PhysicsEvent::Kind::TriggerEnter, now_[j++]);
        } else {
            Emit(events, PhysicsEvent::Kind::TriggerStay, now_[j]);
            ++i;
            ++j;
        }
    }
    pairs_.swap(now_);
}

void TriggerTracker::Remove(const ColliderProxy& p, EventDispatcher* events) {
    std::erase_if(pairs_, [&](const Pair& pair) {
        if (pair.lo != p.serial && pair.hi != p.serial) return false;
        if (events) Emit(*events, PhysicsEvent::Kind::TriggerExit, pair);
        return true;
    });
}

}  // namespace ks
