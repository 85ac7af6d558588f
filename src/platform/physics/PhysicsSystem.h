#pragma once
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Vec2.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/QueryFilter.h"
#include "platform/physics/RaycastHit2D.h"

namespace ks {

class Collider;
class Rigidbody2D;
class PhysicsWorld;

// The 2D physics of one engine: add it with engine.AddSystem<PhysicsSystem>() before making colliders.
//
// Each fixed step, after the behaviours' fixed updates (so a MovePosition made there is used in the
// same step): moved transforms are pushed into the bodies, the world steps, moving bodies are written
// back to their transforms, and then the step's events are delivered to every enabled behaviour on the
// two objects (and on the body's object when a collider sits on a child of it):
//   - OnTriggerEnter2D on the first step two colliders overlap, OnTriggerStay2D on each later step,
//     OnTriggerExit2D on the step they part. Triggers work for every pair of body types except two
//     static colliders (we find trigger overlaps ourselves after the step, because the underlying
//     solver makes no contacts between two non-dynamic bodies). Touching edges count as overlapping.
//   - OnCollisionEnter2D when two solid colliders start touching; the solver makes such contacts only
//     when one of the bodies is dynamic. Kinematic bodies pass through walls: movement code stops
//     itself with casts.
//   - A collider disabled, deactivated or destroyed while it overlaps gives OnTriggerExit2D to both
//     sides (to the behaviours that are still enabled); these exits are delivered at the next fixed
//     step or at the end of the frame, whichever comes first, while the destroyed collider still exists.
// Events are queued and delivered after the step, never inside it. A callback may create, move,
// disable or destroy anything: an event whose colliders are gone or disabled by then is dropped
// (exits excepted, as above), and every receiver is checked before each call.
// Two layers whose pair is switched off in the collision matrix neither collide nor trigger.
//
// Queries: casts report the nearest hit; overlaps report the collider created first among those that
// match, or all of them in that order. A cast that starts inside (or touching) a collider hits it at
// distance 0 and fraction 0, with the point at the origin and the normal opposite to the direction.
// A caster that must look past its own collider passes it as QueryFilter::ignore, or keeps its own
// layer out of the mask. Triggers are reported unless QueryFilter::includeTriggers is cleared.
// Queries see colliders as of the last sync: every step, and once in each frame and after each step
// before the first query. Call SyncTransforms() when a query must see a move made since then.
class PhysicsSystem final : public EngineSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // Whether layers a and b collide and trigger (default: every pair does). Symmetric.
    void SetLayerCollision(int a, int b, bool collide);
    bool GetLayerCollision(int a, int b) const;
    // The layers that layer a collides with.
    LayerMask CollisionMaskOf(int a) const;

    // Nearest collider along a ray of `distance` from `origin` (direction need not be unit length;
    // a zero direction or distance only tests the origin).
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, const QueryFilter& filter = {});
    // Every collider the ray crosses, nearest first.
    std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                         const QueryFilter& filter = {});
    // Nearest collider that a circle of `radius` meets when swept from `origin`.
    RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                            const QueryFilter& filter = {});
    // Nearest collider that a box of `size`, turned by `angle` degrees, meets when swept from `origin`.
    RaycastHit2D BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance,
                         const QueryFilter& filter = {});
    // Colliders containing the point.
    Collider* OverlapPoint(Vec2 point, const QueryFilter& filter = {});
    std::vector<Collider*> OverlapPointAll(Vec2 point, const QueryFilter& filter = {});
    // Colliders overlapping the circle.
    Collider* OverlapCircle(Vec2 center, float radius, const QueryFilter& filter = {});
    std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, const QueryFilter& filter = {});
    // Colliders overlapping the box of `size` turned by `angle` degrees.
    Collider* OverlapBox(Vec2 center, Vec2 size, float angle, const QueryFilter& filter = {});
    std::vector<Collider*> OverlapBoxAll(Vec2 center, Vec2 size, float angle, const QueryFilter& filter = {});

    // Pushes every transform into the world now.
    void SyncTransforms();
    // Colliders and bodies currently in the world.
    int ColliderCount() const;
    int BodyCount() const;

    void PreFrame() override;
    void AfterFixedStep(float dt) override;
    void LateFrame() override;

private:
    friend class Collider;
    friend class Rigidbody2D;
    PhysicsWorld& world() { return *world_; }
    std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace ks
