#pragma once
#include "platform/core/Vec2.h"

// The arithmetic of boss 5's attacks, kept apart from the components so each rule reads (and is
// tested) on its own.
namespace Boss5Rules {

// The shortest dash: a boss close to the player still lunges this far.
inline constexpr float kMinimumDash = 5.0f;

// The boss's facing as a direction: it faces along its rotation − 90 degrees (it turns to
// atan2(dy, dx) + 90 to face a point).
ks::Vec2 FacingOf(float bossRotation);

// The dash: `distance` = the larger of the distance to the target and 5; `direction` a unit vector
// toward the target, or along the boss's facing when the target stands on the boss (no direction).
struct Dash {
    ks::Vec2 direction;
    float distance = kMinimumDash;
};
Dash DashToward(ks::Vec2 boss, ks::Vec2 target, float bossRotation);

// Seconds a shard flies to land at the target: distance ÷ (speed ÷ 10). Speed must be above 0 (the
// data is refused otherwise); a non-positive speed gives 0 here rather than infinity.
float ShardLifetime(float distanceToTarget, float shardSpeed);

// Centre of the tile a shard was heading into when it died: each coordinate truncated toward zero,
// then + 0.5 when it was moving the positive way along that axis, − 0.5 otherwise.
ks::Vec2 IceSpotAt(ks::Vec2 position, ks::Vec2 movement);

// One frame of a timed turn: the share done grows by frame time ÷ turn time, whatever the frame that
// began the turn lasted (a paused entry frame does not freeze it, a hitch does not finish it at
// once). A turn time of 0 or less finishes at once.
float AdvanceTurn(float share, float frameTime, float turnTime);

// The walk input toward a point `dx` units away along one axis: clamped to [−1, 1] so distance never
// becomes speed.
float WalkInput(float dx);

// Seconds after which a salvo rocket ends its flight however far it is from the camera.
inline constexpr float kRocketFlightLimit = 4.0f;

}  // namespace Boss5Rules
