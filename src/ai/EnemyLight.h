#pragma once

namespace ks {
class GameObject;
}

// The colour of an enemy's cone light: calm blue, alert red. Night levels draw the cone as a light;
// on day levels there is none and nothing changes.
namespace EnemyLight {

// Marks the enemy's cone light alert (red) or calm (blue).
void SetAlert(ks::GameObject& enemy, bool alert);
// Whether the enemy's cone light is marked alert now.
bool IsAlert(const ks::GameObject& enemy);

}  // namespace EnemyLight
