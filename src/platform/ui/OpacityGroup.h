#pragma once
#include "platform/core/Behaviour.h"

namespace ks {

class GameObject;

// What the opacity groups above an element (and on it) add up to.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksInput = true;

    // This state with one more group applied below it.
    GroupState With(const class OpacityGroup& group) const;
};

// Fades, locks or makes click-through a whole subtree. Groups multiply down the tree unless one
// ignores its parents. A disabled group has no effect.
class OpacityGroup final : public Behaviour {
public:
    // Multiplies the alpha of everything below.
    float alpha = 1.0f;
    // False: buttons and other controls below do not react.
    bool interactable = true;
    // False: presses pass through everything below as if it were not there.
    bool blocksInput = true;
    // Starts afresh instead of combining with the groups above.
    bool ignoreParentGroups = false;

    // The combined state of every enabled group on the object and its ancestors.
    static GroupState Resolve(GameObject& object);
};

}  // namespace ks
