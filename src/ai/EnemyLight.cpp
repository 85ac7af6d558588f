#include "ai/EnemyLight.h"

#include "level/EnemyBrain.h"
#include "platform/core/GameObject.h"

namespace EnemyLight {

void SetAlert(ks::GameObject& enemy, bool alert) {
    if (auto* brain = enemy.GetComponent<EnemyBrain>()) brain->lightAlert = alert;
}

bool IsAlert(const ks::GameObject& enemy) {
    const auto* brain = enemy.GetComponent<EnemyBrain>();
    return brain && brain->lightAlert;
}

}  // namespace EnemyLight
