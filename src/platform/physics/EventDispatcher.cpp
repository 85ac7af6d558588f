#include "platform/physics/EventDispatcher.h"

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"

namespace ks {

void EventDispatcher::Forget(const Collider* c) {
    for (PhysicsEvent& e : queue_)
        if (e.a == c || e.b == c) e.a = e.b = nullptr;
}

void EventDispatcher::Deliver(const IsLive& live) {
    if (delivering_) return;
    delivering_ = true;
    // Callbacks may push (exits of colliders they disable) while we walk: index, never iterators.
    for (size_t i = 0; i < queue_.size(); ++i) {
        const PhysicsEvent& e = queue_[i];
        if (!e.a || !e.b) continue;
        if (e.kind != PhysicsEvent::Kind::TriggerExit && !(live(e.a) && live(e.b))) continue;
        DeliverSide(i, true);
        DeliverSide(i, false);
    }
    queue_.clear();
    delivering_ = false;
}

void EventDispatcher::CollectReceivers(Collider& c, std::vector<Ref<Behaviour>>& out) {
    auto collect = [&out](GameObject& o) {
        for (const std::unique_ptr<Component>& part : o.components())
            if (part->IsAlive())
                if (auto* b = ComponentCast<Behaviour>(part.get())) out.emplace_back(b);
    };
    GameObject& own = c.gameObject();
    collect(own);
    if (Rigidbody2D* rb = c.attachedRigidbody(); rb && &rb->gameObject() != &own) collect(rb->gameObject());
}

const std::vector<Ref<Behaviour>>& EventDispatcher::ReceiversOf(Collider& c) {
    // Every step's stay events meet the same colliders again; walking their objects and the chain up
    // to a rigidbody for each was most of what a stay event cost.
    constexpr size_t kMaxKept = 4096;
    const Scene& scene = c.gameObject().scene();
    const uint64_t version = scene.structureVersion();
    auto it = receivers_.find(&c);
    if (it != receivers_.end() && it->second.scene == &scene && it->second.version == version)
        return it->second.list;
    if (it == receivers_.end()) {
        if (receivers_.size() >= kMaxKept) receivers_.clear();
        it = receivers_.try_emplace(&c).first;
    }
    Receivers& r = it->second;
    r.scene = &scene;
    r.version = version;
    r.list.clear();
    CollectReceivers(c, r.list);
    return r.list;
}

void EventDispatcher::DeliverSide(size_t index, bool sideA) {
    Collider* own = sideA ? queue_[index].a : queue_[index].b;
    if (!own) return;
    // Deliveries never nest, so nothing finds receivers again while this list is walked.
    const std::vector<Ref<Behaviour>>& targets = ReceiversOf(*own);
    // Most stay events meet only behaviours without a stay hook; calling those would do nothing.
    const bool stay = queue_[index].kind == PhysicsEvent::Kind::TriggerStay;
    for (const Ref<Behaviour>& t : targets) {
        // Re-read the slot each time: a callback may have freed one of the colliders (scene load).
        const PhysicsEvent& e = queue_[index];
        if (!e.a || !e.b) return;
        Behaviour* b = t.Get();
        if (!b || !b->isActiveAndEnabled() || (stay && !b->takesTriggerStay())) continue;
        Call(*b, e, sideA ? *e.a : *e.b, sideA ? *e.b : *e.a, sideA);
    }
}

void EventDispatcher::Call(Behaviour& b, const PhysicsEvent& e, Collider& own, Collider& other, bool sideA) {
    switch (e.kind) {
        case PhysicsEvent::Kind::TriggerEnter:
            b.OnTriggerEnter2D(&other);
            break;
        case PhysicsEvent::Kind::TriggerStay:
            b.OnTriggerStay2D(&other);
            break;
        case PhysicsEvent::Kind::TriggerExit:
            b.OnTriggerExit2D(&other);
            break;
        case PhysicsEvent::Kind::CollisionEnter: {
            Collision c;
            c.collider = &other;
            c.ownCollider = &own;
            c.contacts = e.contacts;
            // Stored from a towards b; the receiver wants "from the other towards me".
            c.relativeVelocity = sideA ? e.relativeVelocity : -e.relativeVelocity;
            if (sideA)
                for (auto& cp : c.contacts) cp.normal = -cp.normal;
            b.OnCollisionEnter2D(c);
            break;
        }
    }
}

}  // namespace ks
