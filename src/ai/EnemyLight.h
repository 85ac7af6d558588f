#pragma once
#include "platform/core/Color.h"

namespace ks {
class GameObject;
class Light2D;
}  // namespace ks

// The colour of an enemy's cone light: calm blue, alert red. Night levels draw the cone as a light;
// on day levels there is none and nothing changes but the mark on the brain.
namespace EnemyLight {

// Tints of the cone light: calm while the enemy walks its rounds, alert once it hunts the soldier.
inline constexpr ks::Color kCalm{0.25f, 0.45f, 1.0f, 0.45f};
inline constexpr ks::Color kAlert{1.0f, 0.12f, 0.08f, 0.5f};

// Gives the enemy's cone of vision a light of its own (once; a night level's enemies), calm.
// Nothing for an object without a cone.
void Attach(ks::GameObject& enemy);
// The cone's light, if the enemy has one.
ks::Light2D* LightOf(ks::GameObject& enemy);
// Marks the enemy's cone light alert (red) or calm (blue), and tints the light if there is one.
void SetAlert(ks::GameObject& enemy, bool alert);
// Whether the enemy's cone light is marked alert now.
bool IsAlert(const ks::GameObject& enemy);

}  // namespace EnemyLight
