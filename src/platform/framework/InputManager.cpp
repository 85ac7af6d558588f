/*
 * Keeps a player's movement finite and bounded, and finds the manager for a player id.
 */
#include "platform/framework/InputManager.h"

#include "platform/core/Scene.h"

namespace ks {

void InputManager::SetMovement(Vec2 movement) {
    if (!std::isfinite(movement.x) || !std::isfinite(movement.y)) movement = {};
    // Input (1, 1) becomes about (0.71, 0.71), while shorter vectors keep their partial strength.
    primaryMovement_ = movement.SqrLength() > 1.0f ? movement.Normalized() : movement;
}

InputManager* InputManager::Find(const Scene& scene, const std::string& id) {
    for (InputManager* m : scene.FindObjectsOfType<InputManager>())
        if (m->enabled() && m->playerID == id) return m;
    return nullptr;
}

}  // namespace ks
