#include "platform/physics/EventDispatcher.h"

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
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

void EventDispatcher::CollectReceivers(Collider& c, PhysicsEvent::Kind kind,
                                       std::vector<Ref<Behaviour>>& out) {
    // Most stay events meet only behaviours without a stay hook; calling those would do nothing.
    const bool stay = kind == PhysicsEvent::Kind::TriggerStay;
    auto collect = [&out, stay](GameObject& o) {
        for (const std::unique_ptr<Component>& part : o.components())
            if (part->IsAlive())
                if (auto* b = ComponentCast<Behaviour>(part.get()); b && !(stay && !b->takesTriggerStay()))
                    out.emplace_back(b);
    };
    GameObject& own = c.gameObject();
    collect(own);
    if (Rigidbody2D* rb = c.attachedRigidbody(); rb && &rb->gameObject() != &own) collect(rb->gameObject());
}

void EventDispatcher::DeliverSide(size_t index, bool sideA) {
    Collider* own = sideA ? queue_[index].a : queue_[index].b;
    if (!own) return;
    std::vector<Ref<Behaviour>>& targets = targets_;
    targets.clear();
    CollectReceivers(*own, queue_[index].kind, targets);
    for (auto& t : targets) {
        // Re-read the slot each time: a callback may have freed one of the colliders (scene load).
        const PhysicsEvent& e = queue_[index];
        if (!e.a || !e.b) return;
        Behaviour* b = t.Get();
        if (!b || !b->isActiveAndEnabled()) continue;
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
