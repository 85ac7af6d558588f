#pragma once
#include <vector>

#include "platform/physics/PhysicsSystem.h"

namespace ks {

// Queries on the current engine's PhysicsSystem (Engine::Instance()), for code that has no engine at
// hand. Without an engine or a physics system every query misses. Rules as in PhysicsSystem.
class Physics2D {
public:
    // The current engine's physics system, or null.
    static PhysicsSystem* System();

    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, const QueryFilter& filter = {});
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                const QueryFilter& filter = {});
    static RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                   const QueryFilter& filter = {});
    static RaycastHit2D BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance,
                                const QueryFilter& filter = {});
    static Collider* OverlapPoint(Vec2 point, const QueryFilter& filter = {});
    static Collider* OverlapCircle(Vec2 center, float radius, const QueryFilter& filter = {});
    static std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, const QueryFilter& filter = {});
    static Collider* OverlapBox(Vec2 center, Vec2 size, float angle, const QueryFilter& filter = {});
};

}  // namespace ks
