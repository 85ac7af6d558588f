#pragma once
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/Collision.h"

namespace ks {

class Collider;
class Behaviour;
class Scene;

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
    static void CollectReceivers(Collider& c, std::vector<Ref<Behaviour>>& out);
    // The same, kept from an earlier event while the scene's structure has not changed since.
    const std::vector<Ref<Behaviour>>& ReceiversOf(Collider& c);
    static void Call(Behaviour& b, const PhysicsEvent& e, Collider& own, Collider& other, bool sideA);

    std::vector<PhysicsEvent> queue_;
    bool delivering_ = false;
    // The behaviours each collider's events went to, with the structure version they were found at.
    // A freed collider's address may come back, but freeing moves the version on.
    struct Receivers {
        const Scene* scene = nullptr;
        uint64_t version = 0;
        std::vector<Ref<Behaviour>> list;
    };
    std::unordered_map<const Collider*, Receivers> receivers_;
};

}  // namespace ks
