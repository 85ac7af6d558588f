#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class Collider;
class GameObject;
}  // namespace ks

// A height switch (a ramp, a bridge): when the player leaves its trigger area and the player's
// parent object is not at depth `height` yet, the colliders of the new height are switched on, those
// of the old one off, and the player's parent is moved to the player's place at that depth. A player
// without a parent object changes nothing.
class ToggleHeightLevel : public ks::Behaviour {
public:
    float height = 0.0f;
    std::vector<ks::Ref<ks::GameObject>> enableCollider;
    std::vector<ks::Ref<ks::GameObject>> disableCollider;

    void OnTriggerExit2D(ks::Collider* other) override;
};
