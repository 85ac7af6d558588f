#pragma once
#include <string>

namespace ks {
class Behaviour;
class GameObject;
class SkeletonAnimation;
class SkeletonData;
}  // namespace ks

// Damage areas and effects of the boss attacks. An area is a child object with trigger colliders and
// a damage component; it is "on" when its colliders are enabled. Switching it on re-enables its
// damage components too, so each pass of an attack may hurt the soldier once again.
namespace BossAreas {

// Turns every collider and damage component under `area` on or off (nothing when `area` is null).
void Switch(ks::GameObject* area, bool on);
// True when a collider under `area` is enabled, whether or not the area is shown.
bool IsLive(ks::GameObject* area);
// Every damage component under `area` deals `damage`, hurts each object once per switch-on and
// belongs to `owner`.
void Arm(ks::GameObject* area, ks::GameObject& owner, int damage);
// Shows an effect object and plays its particles (restarted), or stops and hides it.
void PlayEffect(ks::GameObject* effect, bool on);

// True when some animation of `data` keys the rotation of bone `bone`: a bone hook turning it would
// be overwritten every frame.
bool IsRotationKeyed(const ks::SkeletonData& data, const std::string& bone);

}  // namespace BossAreas
