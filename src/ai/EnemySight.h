#pragma once
#include <string>

#include "platform/core/Vec2.h"
#include "platform/physics/LayerMask.h"

namespace ks {
class AIBrain;
class Character;
class ConeOfVision2D;
class GameObject;
}  // namespace ks

// What enemies know of the player and of each other. Every check measures now: a line or a distance
// kept from an earlier frame would let an enemy see (and shoot) through a wall that has come between.
namespace EnemySight {

// Names of the two states the calls and alerts send enemies to.
inline constexpr const char* kShoot = "Shoot";
inline constexpr const char* kChase = "Chase";

// The living player character, or null (none, or its object inactive after its death).
ks::Character* Player();
// Whether the object is a sniper (its name begins with "AI_SNIPER").
bool IsSniper(const ks::GameObject& enemy);
// The enemy's cone of vision (on it or a child), or null.
ks::ConeOfVision2D* ConeOf(ks::GameObject& enemy);
// The player lies within the cone's vision radius (distance measured from the cone now).
bool DistanceCheck(const ks::ConeOfVision2D& cone);
// Something of the cone's obstacle mask lies on the line from the cone to the player, now.
bool ObstacleCheck(const ks::ConeOfVision2D& cone);
// The cone passes the distance check and the line is clear.
bool SeesPlayer(ks::GameObject& enemy);
// The alert state change: nothing when the brain is in "Shoot" or "Chase"; otherwise "Shoot" when
// the enemy sees the player or is a sniper, "Chase" else.
void AlertBrain(ks::AIBrain& brain);
// Whether a ray against `mask` from `from` to `to` hits anything.
bool IsLineBlocked(ks::Vec2 from, ks::Vec2 to, ks::LayerMask mask);
// The state a call sends this enemy to: "Shoot" for a sniper, else `ordinary`.
std::string CalledState(const ks::GameObject& enemy, const std::string& ordinary);

}  // namespace EnemySight
