/*
 * Mirrors colliders and rigidbodies into a Box2D world and brings the results back to their
 * transforms. Adding a component makes a proxy; a collider gets its fixtures later, when a sync
 * resolves it to a rigidbody's body, a static body shared under its parent, or a static body of
 * its own. Sync pushes bodies first, then anchors, then colliders, because collider poses are
 * relative to the first two. Step syncs, runs the solver, writes bodies back, updates triggers and
 * then delivers events. Resting colliders are skipped until something wakes them.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/FixtureBuilder.h"

namespace ks {
namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2BodyType ToB2(BodyType t) {
    switch (t) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            return b2_dynamicBody;
    }
    return b2_staticBody;
}

// Removes in constant time by moving the last entry into the gap and correcting its index. This
// frees the item, so the caller must not touch it afterwards.
template <class T>
void SwapPop(std::vector<std::unique_ptr<T>>& v, T* item) {
    const size_t i = item->index;
    std::swap(v[i], v.back());
    v[i]->index = i;
    v.pop_back();
}
}  // namespace

PhysicsWorld::PhysicsWorld() {
    world_.SetContactFilter(&listener_);
    world_.SetContactListener(&listener_);
    // Bodies moved by their transforms must never be left asleep.
    world_.SetAllowSleeping(false);
}

// The transform calls this on its watcher, which ends the collider's rest so that the next Sync
// looks at it again.
void ColliderProxy::OnTransformChanged() {
    world->Wake(*this);
}

// Components can outlive the world, so their proxy pointers are cleared, and transforms must not
// keep a watcher that is about to be freed.
PhysicsWorld::~PhysicsWorld() {
    for (auto& p : colliders_) {
        Unwatch(*p);
        p->collider->proxy_ = nullptr;
    }
    for (auto& b : bodies_) b->rb->proxy_ = nullptr;
}

// Only registers the collider; its body and fixtures come with the next sync, through pending_ or
// the full walk. Adding it twice does nothing.
void PhysicsWorld::AddCollider(Collider& c) {
    if (c.proxy_) return;
    auto p = std::make_unique<ColliderProxy>();
    p->world = this;
    p->collider = &c;
    p->transform = &c.transform();
    p->object = &c.gameObject();
    p->serial = nextSerial_++;
    p->index = colliders_.size();
    p->layer = c.layer();
    c.proxy_ = p.get();
    pending_.push_back(p.get());
    colliders_.push_back(std::move(p));
    // resting_ runs parallel to colliders_, so both must grow and shrink together.
    resting_.push_back(0);
}

void PhysicsWorld::Detach(ColliderProxy& p) {
    // Cleared first, while Body() still names the body that holds the fixtures. An own body is
    // destroyed last, as DestroyBody would free any fixtures left on it.
    FixtureBuilder::Clear(p);
    if (p.body) std::erase(p.body->colliders, &p);
    p.body = nullptr;
    Unwatch(p);
    if (p.anchor) anchors_.Release(*p.anchor);
    p.anchor = nullptr;
    if (p.ownBody) world_.DestroyBody(p.ownBody);
    p.ownBody = nullptr;
}

void PhysicsWorld::RemoveCollider(Collider& c, bool notify) {
    ColliderProxy* p = c.proxy_;
    if (!p) return;
    // Comes before Detach, while the proxy is still whole. Without notify no exit events are
    // queued for the overlaps it ends.
    triggers_.Remove(*p, notify ? &events_ : nullptr);
    Detach(*p);
    // Removes every copy, since Repend can queue the same proxy more than once.
    std::erase(pending_, p);
    c.proxy_ = nullptr;
    // Repeats the swap that SwapPop makes in colliders_, and must run before it because SwapPop
    // frees p.
    resting_[p->index] = resting_.back();
    resting_.pop_back();
    SwapPop(colliders_, p);
}

void PhysicsWorld::Repend(ColliderProxy& p) {
    p.built = false;
    pending_.push_back(&p);
    Wake(p);
}

void PhysicsWorld::Watch(ColliderProxy& p) {
    Transform& t = p.collider->transform();
    // A transform has one watcher slot. If another watcher holds it, this collider never counts as
    // resting and Sync checks it each time.
    if (!t.watcher()) t.SetWatcher(&p);
}

void PhysicsWorld::Unwatch(ColliderProxy& p) {
    // Clears the slot only when this proxy holds it, so that another watcher is left in place.
    if (p.transform && p.transform->watcher() == &p) p.collider->transform().SetWatcher(nullptr);
}

void PhysicsWorld::WakeAnchored() {
    for (auto& p : colliders_)
        if (p->anchor) Wake(*p);
}

// Drops the collider without queuing exits, then takes it out of the events already waiting.
void PhysicsWorld::ForgetCollider(Collider& c) {
    RemoveCollider(c, false);
    events_.Forget(&c);
}

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    if (rb.proxy_) return;
    auto b = std::make_unique<BodyProxy>();
    b->rb = &rb;
    b->index = bodies_.size();
    b->pos = rb.transform().position();
    b->rot = rb.transform().rotation();
    b->angle = b->rot * kDeg2Rad;
    b2BodyDef def;
    def.type = ToB2(rb.type_);
    def.position = ks::ToB2(b->pos);
    def.angle = b->angle;
    def.fixedRotation = rb.freezeRotation_;
    def.linearDamping = rb.drag_;
    def.linearVelocity = ks::ToB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ * kDeg2Rad;
    b->body = world_.CreateBody(&def);
    // The body definition already carried these values, so the next SyncBody need not push them
    // again.
    rb.settingsDirty_ = rb.velocityDirty_ = false;
    rb.proxy_ = b.get();
    bodies_.push_back(std::move(b));
    // Colliders below may now belong to this body.
    for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>())
        if (c->proxy_) Repend(*c->proxy_);
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
    BodyProxy* b = rb.proxy_;
    if (!b) return;
    // Saves the solver's velocities in the component, so that a later AddBody starts the new body
    // with them.
    rb.velocity_ = FromB2(b->body->GetLinearVelocity());
    rb.angularVelocity_ = b->body->GetAngularVelocity() * kRad2Deg;
    rb.velocityDirty_ = rb.settingsDirty_ = true;
    for (ColliderProxy* p : b->colliders) {
        // Fixtures are cleared before DestroyBody would free them under the proxies. Detach is not
        // used here, as it would erase from the list being walked.
        FixtureBuilder::Clear(*p);
        p->body = nullptr;
        Repend(*p);
    }
    b->colliders.clear();
    world_.DestroyBody(b->body);
    rb.proxy_ = nullptr;
    SwapPop(bodies_, b);
}

// Searches from the collider's own object upwards, so the nearest rigidbody wins. One without a
// proxy is not in the world and is passed over.
BodyProxy* PhysicsWorld::FindBody(const Collider& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent())
        for (auto& comp : t->gameObject().components())
            if (auto* rb = ComponentCast<Rigidbody2D>(comp.get()); rb && rb->proxy_) return rb->proxy_;
    return nullptr;
}

std::vector<const Transform*> PhysicsWorld::Chain(const Transform& t) {
    std::vector<const Transform*> chain;
    for (const Transform* a = t.parent(); a; a = a->parent()) chain.push_back(a);
    return chain;
}

bool PhysicsWorld::ChainMatches(const ColliderProxy& p) {
    size_t i = 0;
    for (const Transform* a = p.collider->transform().parent(); a; a = a->parent(), ++i)
        if (i >= p.chain.size() || p.chain[i] != a) return false;
    // Catches a chain that got shorter: with A and Root stored and only A left, i ends at 1
    // against a size of 2.
    return i == p.chain.size();
}

void PhysicsWorld::Resolve(ColliderProxy& p) {
    BodyProxy* want = FindBody(*p.collider);
    const Transform* parent = p.collider->transform().parent();
    // A rigidbody comes first, then the parent's shared anchor; a root or a loner gets null for
    // both and so a body of its own.
    Place(p, want, want || p.loner ? nullptr : parent);
    // Even if the body stays the same, the ancestors may differ, so the fixtures are built again.
    p.built = false;
    p.chain = Chain(p.collider->transform());
}

// Moves the proxy to the wanted body and keeps the present one when it already fits. At most one
// of body, anchor and ownBody is set afterwards.
void PhysicsWorld::Place(ColliderProxy& p, BodyProxy* want, const Transform* anchorParent) {
    if (want) {
        if (want == p.body) return;
        Detach(p);
        p.body = want;
        want->colliders.push_back(&p);
        return;
    }
    if (anchorParent) {
        // The key alone is not enough: a new parent may get a dead one's address, so the old
        // parent must also still be alive.
        if (p.anchor && p.anchor->key == anchorParent && p.anchor->parent.Get()) {
            anchors_.Sync(*p.anchor);
        } else {
            Detach(p);
            p.anchor = &anchors_.Acquire(*anchorParent);
        }
        Watch(p);
        return;
    }
    if (p.ownBody && !p.body && !p.anchor) return;
    Detach(p);
    b2BodyDef def;
    def.type = b2_staticBody;
    // Recorded as pushed, so SyncCollider finds no difference and does not move the new body
    // again.
    p.pos = p.collider->transform().position();
    p.rot = p.collider->transform().rotation();
    def.position = ks::ToB2(p.pos);
    def.angle = p.rot * kDeg2Rad;
    p.ownBody = world_.CreateBody(&def);
}

// The anchor's scale epoch is part of the stamp because scale is built into the fixtures: moving
// the shared body cannot carry a change of it.
uint64_t PhysicsWorld::StampOf(const ColliderProxy& p) const {
    const Transform& t = p.collider->transform();
    // Anchored, only the collider's own values matter: its parent's moves move the shared body.
    return p.anchor ? t.LocalStamp() + p.anchor->scaleEpoch : t.WorldStamp();
}

bool PhysicsWorld::IsResting(const ColliderProxy& p) {
    // Under its anchor, unchanged itself, with the anchor's ancestry and scale and its own shape as they
    // were: the shared body carries it wherever the parent went. (The layer is checked by the caller.)
    const AnchorProxy* a = p.anchor;
    return a && p.built && p.transform->parent() == a->key && p.transform->LocalStamp() == p.localStamp &&
           p.stamp == p.localStamp + a->scaleEpoch && p.anchorChainEpoch == a->chainEpoch &&
           p.version == p.collider->shapeVersion();
}

// Brings one collider up to date with the least work that will do: nothing, a move of its own
// body, a refilter, or a rebuild of its fixtures.
void PhysicsWorld::SyncCollider(ColliderProxy& p) {
    if (IsResting(p) && p.layer == p.object->layer) return;
    bool settled = p.built && ChainMatches(p);
    if (!settled) Resolve(p);
    const Transform& t = *p.transform;
    // Taken after Resolve, since the kind of stamp depends on whether the collider now has an
    // anchor.
    uint64_t stamp = StampOf(p);
    p.anchorChainEpoch = p.anchor ? p.anchor->chainEpoch : 0;
    // Most colliders (walls, tiles, boxes) stand still: nothing to push when neither their transform
    // chain, their shape nor their layer changed since the last sync.
    if (settled && stamp == p.stamp && p.version == p.collider->shapeVersion() && p.layer == p.object->layer)
        return;
    if (settled && p.anchor && t.LocalStamp() != p.localStamp) {
        // It moved under its parent after it was built: a thing that moves gets a body of its own
        // rather than rebuilding a fixture of the shared one every time.
        p.loner = true;
        // With loner set, Resolve leaves the anchor for an own body and clears built, so the stamp
        // has to be taken again.
        Resolve(p);
        stamp = StampOf(p);
    }
    p.stamp = stamp;
    p.localStamp = t.LocalStamp();
    p.anchorChainEpoch = p.anchor ? p.anchor->chainEpoch : 0;
    Vec2 pos = t.position();
    float rot = t.rotation();
    const Vec2 scale = t.lossyScale();
    // With the body at (10, 0) turned 90 degrees and the collider at (10, 2) turned 90, the shape
    // lands at about (2, 0) with rotation 0.
    if (p.body) {
        // Place the shape in the body's frame, as last pushed to the solver.
        pos = (pos - p.body->pos).Rotated(-p.body->rot);
        rot -= p.body->rot;
    } else if (p.anchor) {
        pos = (pos - p.anchor->pos).Rotated(-p.anchor->rot);
        rot -= p.anchor->rot;
    } else if (pos != p.pos || rot != p.rot) {
        p.ownBody->SetTransform(ks::ToB2(pos), rot * kDeg2Rad);
    }
    const bool relative = p.body || p.anchor;
    // On a rigidbody or anchor the offset is part of the fixtures, so a change of it means a
    // rebuild. An own body was moved above, and its fixtures stay at its origin.
    const bool moved = relative && (pos != p.pos || rot != p.rot);
    if (!p.built || moved || scale != p.scale || p.version != p.collider->shapeVersion()) {
        FixtureBuilder::Build(p, *p.Body(), relative ? pos : Vec2{}, relative ? rot : 0.0f, scale);
        p.scale = scale;
        p.version = p.collider->shapeVersion();
        // New fixtures need no refiltering, so the layer is brought up to date here and the check
        // below is skipped.
        p.layer = p.collider->layer();
    }
    p.pos = pos;
    p.rot = rot;
    if (p.layer != p.collider->layer()) {
        p.layer = p.collider->layer();
        // Makes Box2D run the contact filter again on existing contacts; the shapes stay as they
        // are.
        for (b2Fixture* f : p.fixtures) f->Refilter();
    }
}

void PhysicsWorld::SyncBody(BodyProxy& b, bool forStep, float dt) {
    Rigidbody2D& rb = *b.rb;
    b2Body& body = *b.body;
    // Settings go in before velocity: Box2D ignores a velocity set on a static body, and changing
    // fixed rotation zeroes the spin.
    if (rb.settingsDirty_) {
        if (body.GetType() != ToB2(rb.type_)) body.SetType(ToB2(rb.type_));
        body.SetFixedRotation(rb.freezeRotation_);
        body.SetLinearDamping(rb.drag_);
        rb.settingsDirty_ = false;
    }
    const Vec2 pos = rb.transform().position();
    const float rot = rb.transform().rotation();
    // Compared with the pose last pushed or written back, so only a move from outside the solver
    // teleports the body.
    if (pos != b.pos || rot != b.rot) {
        body.SetTransform(ks::ToB2(pos), rot * kDeg2Rad);
        b.pos = pos;
        b.rot = rot;
        b.angle = body.GetAngle();
    }
    if (rb.velocityDirty_) {
        body.SetLinearVelocity(ks::ToB2(rb.velocity_));
        body.SetAngularVelocity(rb.angularVelocity_ * kDeg2Rad);
        rb.velocityDirty_ = false;
    }
    if (forStep) ApplyMoves(b, pos, dt);
}

void PhysicsWorld::ApplyMoves(BodyProxy& b, Vec2 pos, float dt) {
    Rigidbody2D& rb = *b.rb;
    b2Body& body = *b.body;
    // A move becomes the velocity that reaches the target in one step, then the old velocity returns.
    if (rb.hasMove_ && dt > 0) {
        // Taken after SyncBody pushed any new velocity, so that is the value which returns after
        // the step.
        b.savedVelocity = body.GetLinearVelocity();
        b.restoreVelocity = true;
        // Going from x = 1 to x = 2 with dt = 0.02 gives a velocity of 50 along x.
        body.SetLinearVelocity(ks::ToB2((rb.moveTarget_ - pos) / dt));
    }
    if (rb.hasMoveRotation_ && dt > 0) {
        b.savedAngular = body.GetAngularVelocity();
        b.restoreAngular = true;
        body.SetAngularVelocity(DeltaAngle(b.rot, rb.moveRotation_) * kDeg2Rad / dt);
    }
    // Requests last for one step: they are cleared even when dt is 0, and forces on a body that is
    // not dynamic are dropped below.
    rb.hasMove_ = rb.hasMoveRotation_ = false;
    if (rb.type_ == BodyType::Dynamic) {
        if (rb.force_ != Vec2{}) body.ApplyForceToCenter(ks::ToB2(rb.force_), true);
        if (rb.impulse_ != Vec2{}) body.ApplyLinearImpulseToCenter(ks::ToB2(rb.impulse_), true);
    }
    rb.force_ = rb.impulse_ = Vec2{};
}

void PhysicsWorld::WriteBack(BodyProxy& b) {
    b2Body& body = *b.body;
    Transform& t = b.rb->transform();
    if (b.rb->type_ != BodyType::Static) {
        const Vec2 pos = FromB2(body.GetPosition());
        // Still bodies leave their transforms untouched, so no change is signalled to whatever
        // hangs on them.
        if (pos != b.pos) {
            t.SetPosition(pos);
            // Read back rather than copied, since the transform may round the value. Otherwise the
            // next SyncBody would take the difference for an outside move.
            b.pos = t.position();
        }
        if (body.GetAngle() != b.angle) {
            t.SetRotation(body.GetAngle() * kRad2Deg);
            b.rot = t.rotation();
            // Keeps the solver's own radians; converting back from degrees could differ slightly
            // and look like a turn at each step.
            b.angle = body.GetAngle();
        }
    }
    // The velocity that stood in for a move is spent after one step, so the saved one returns.
    if (b.restoreVelocity) body.SetLinearVelocity(b.savedVelocity);
    if (b.restoreAngular) body.SetAngularVelocity(b.savedAngular);
    b.restoreVelocity = b.restoreAngular = false;
}

void PhysicsWorld::Sync(bool forStep, float dt) {
    for (auto& b : bodies_) SyncBody(*b, forStep, dt);
    // The loop below covers these too, since colliders that were added or repended are not
    // resting.
    pending_.clear();
    // Anchors go before colliders, whose poses and rest checks use the anchor's pose and epochs.
    anchors_.SyncAll();
    if (anchors_.TakeMembersStale()) WakeAnchored();
    // A resting collider is watched: it wakes when its transform or shape changes. Its layer may still
    // change unseen; queries, triggers and the contact filter read layers live, so only the fixtures'
    // filter waits for its next wake.
    for (size_t i = 0; i < colliders_.size(); ++i) {
        if (resting_[i]) continue;
        ColliderProxy& p = *colliders_[i];
        SyncCollider(p);
        // Rest needs the watcher as well: an unwatched collider could move without anyone waking
        // it.
        resting_[i] = IsResting(p) && p.transform->watcher() == &p;
    }
    stale_ = false;
}

// A stale world gets a full sync; otherwise only colliders added or repended since then are built,
// so repeated queries stay cheap.
void PhysicsWorld::EnsureSynced() {
    if (stale_) {
        Sync(false, 0.0f);
        return;
    }
    std::vector<ColliderProxy*> todo;
    // Swapping empties pending_ before the walk, so the loop runs over a list that nothing else
    // changes.
    todo.swap(pending_);
    for (ColliderProxy* p : todo) {
        p->built = false;
        SyncCollider(*p);
    }
}

void PhysicsWorld::DeliverPending() {
    // The predicate lets delivery ask at that moment whether a collider still takes part, as an
    // earlier callback may have disabled it.
    events_.Deliver([](const Collider* c) { return c->IsSimulated(); });
}

void PhysicsWorld::Step(float dt) {
    Sync(true, dt);
    world_.Step(dt, kVelocityIterations, kPositionIterations);
    // Runs before triggers and events, so that callbacks see transforms at the poses the solver
    // reached.
    for (auto& b : bodies_) WriteBack(*b);
    triggers_.Update(world_, bodies_, matrix_, events_);
    DeliverPending();
    // Set after delivery: queries inside callbacks build just the pending colliders, while the
    // first one after the step syncs everything.
    stale_ = true;
}

}  // namespace ks
