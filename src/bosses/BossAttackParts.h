#pragma once
#include <string>

#include "platform/core/Vec2.h"

namespace ks {
class AIAction;
class GameObject;
class SkeletonAnimation;
}  // namespace ks

// What the boss attacks look up on their boss: its skeleton, its target, its clock.
namespace BossAttackParts {

// The boss's skeletal animation (null when the boss has none, as in small test fixtures).
ks::SkeletonAnimation* SkeletonOf(ks::GameObject& boss);
// The skeleton when it has `animation`, else null: an attack then skips that animation.
ks::SkeletonAnimation* SkeletonWith(ks::GameObject& boss, const std::string& animation);
// True when `animation` of the skeleton carries an event named `event`.
bool HasEvent(const ks::SkeletonAnimation& skeleton, const std::string& animation, const std::string& event);
// Plays `animation` on `track` only when the track is not already playing it.
void PlayIfChanged(ks::SkeletonAnimation* skeleton, int track, const std::string& animation, bool loop);

// The brain's target of the action's boss (null before the fight begins).
ks::GameObject* TargetOf(const ks::AIAction& action);
// Seconds of game time of this frame.
float FrameTime(const ks::AIAction& action);

}  // namespace BossAttackParts
