#pragma once
#include <functional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/Collision.h"

namespace ks {

class Collider;
class Behaviour;

// One queued physics event between colliders a and b. For collisions, the normal points from a to b
// and the relative velocity is b's minus a's.
struct PhysicsEvent {
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    Kind kind = Kind::TriggerEnter;
    Collider* a = nullptr;
    Collider* b = nullptr;
    std::vector<ContactPoint2D> contacts;
    Vec2 relativeVelocity;
};

// Holds physics events until it is safe to call behaviours, then calls them. Collider pointers of a
// freed collider are cleared from the queue (Forget), so a late event never reaches freed memory.
class EventDispatcher {
public:
    using IsLive = std::function<bool(const Collider*)>;

    void Push(PhysicsEvent e) { queue_.push_back(std::move(e)); }
    // Drops every queued mention of a collider whose memory is about to go.
    void Forget(const Collider* c);
    // Delivers the queue, and whatever the callbacks add to it, in order. Enter, stay and collision
    // events need both colliders still `live`; exits only need them to exist. Nested calls do nothing.
    void Deliver(const IsLive& live);
    bool empty() const { return queue_.empty(); }

private:
    void DeliverSide(size_t index, bool sideA);
    // The behaviours of the collider's object, then of its rigidbody's object when that is another.
    // For a stay event, those known to have no stay hook are left out.
    static void CollectReceivers(Collider& c, PhysicsEvent::Kind kind, std::vector<Ref<Behaviour>>& out);
    static void Call(Behaviour& b, const PhysicsEvent& e, Collider& own, Collider& other, bool sideA);

    std::vector<PhysicsEvent> queue_;
    bool delivering_ = false;
    // The behaviours one side of an event goes to, kept between events (deliveries never nest).
    std::vector<Ref<Behaviour>> targets_;
};

}  // namespace ks
