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

namespace {

bool SamePose(const b2Transform& a, const b2Transform& b) {
    return a.p.x == b.p.x && a.p.y == b.p.y && a.q.s == b.q.s && a.q.c == b.q.c;
}

// The last step's tests of one collider, looked up in the order they were made: while nothing
// changes the broad phase hands the candidates over in the same order, so the cursor hits at once.
class MemoReader {
public:
    explicit MemoReader(const std::vector<OverlapMemo>& old) : old_(old) {}
    const OverlapMemo* Find(const b2Fixture* own, const b2Fixture* other) {
        for (size_t tried = 0; tried < old_.size(); ++tried) {
            const OverlapMemo& m = old_[cursor_];
            cursor_ = cursor_ + 1 == old_.size() ? 0 : cursor_ + 1;
            if (m.own == own && m.other == other) return &m;
        }
        return nullptr;
    }

private:
    const std::vector<OverlapMemo>& old_;
    size_t cursor_ = 0;
};

}  // namespace

void TriggerTracker::Collect(b2World& world, ColliderProxy& p, const CollisionMatrix& matrix) {
    // Straight through the broad phase, as the world's own query goes, without its extra hops.
    const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
    // The exact test is most of the cost, and most pairs (a patch lying on the ground, a pickup
    // waiting in a zone) stand still: their last answer, for the same fixtures at the same poses,
    // is taken again. Any change of either fixture or pose tests afresh.
    memo_.clear();
    // A collider that moved has no answer to reuse: it is not searched for one, at every candidate.
    static const std::vector<OverlapMemo> kNone;
    const bool still = !p.overlaps.empty() && !p.fixtures.empty() &&
                       SamePose(p.overlaps.front().ownPose, p.fixtures.front()->GetBody()->GetTransform());
    MemoReader last(still ? p.overlaps : kNone);
    struct Query {
        const b2BroadPhase* broadPhase;
        ColliderProxy* self;
        b2Fixture* fixture;
        const CollisionMatrix* matrix;
        std::vector<Pair>* out;
        MemoReader* last;
        std::vector<OverlapMemo>* memo;
        bool Overlaps(b2Fixture& f, const ColliderProxy& q) {
            OverlapMemo m;
            m.own = fixture;
            m.other = &f;
            m.ownStamp = self->fixtureStamp;
            m.otherStamp = q.fixtureStamp;
            m.ownPose = fixture->GetBody()->GetTransform();
            m.otherPose = f.GetBody()->GetTransform();
            const OverlapMemo* old = last->Find(fixture, &f);
            if (old && old->ownStamp == m.ownStamp && old->otherStamp == m.otherStamp &&
                SamePose(old->ownPose, m.ownPose) && SamePose(old->otherPose, m.otherPose))
                m.overlap = old->overlap;
            else
                m.overlap = ShapeMath::Overlap(*fixture, f);
            memo->push_back(m);
            return m.overlap;
        }
        bool QueryCallback(int32 id) {
            b2Fixture* f = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(id))->fixture;
            ColliderProxy* q = ProxyOf(f);
            if (!Candidate(*self, *q, *matrix) || !Overlaps(*f, *q)) return true;
            Pair pair;
            pair.lo = std::min(self->serial, q->serial);
            pair.hi = std::max(self->serial, q->serial);
            pair.a = self->serial < q->serial ? self->collider : q->collider;
            pair.b = self->serial < q->serial ? q->collider : self->collider;
            out->push_back(pair);
            return true;
        }
    } query{&broadPhase, &p, nullptr, &matrix, &now_, &last, &memo_};
    for (b2Fixture* f : p.fixtures) {
        query.fixture = f;
        broadPhase.Query(&query, f->GetAABB(0));
    }
    p.overlaps.swap(memo_);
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
