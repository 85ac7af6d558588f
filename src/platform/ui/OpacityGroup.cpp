/*
 * Combines the opacity groups on an object and its ancestors into one state.
 */
#include "platform/ui/OpacityGroup.h"

#include <vector>

#include "platform/core/GameObject.h"

namespace ks {

GroupState GroupState::With(const OpacityGroup& g) const {
    if (!g.enabled()) return *this;
    // Drops everything gathered from above, input flags included.
    if (g.ignoreParentGroups) return {g.alpha, g.interactable, g.blocksInput};
    return {alpha * g.alpha, interactable && g.interactable, blocksInput && g.blocksInput};
}

GroupState OpacityGroup::Resolve(GameObject& object) {
    std::vector<OpacityGroup*> chain;
    for (Transform* t = &object.transform(); t; t = t->parent())
        for (OpacityGroup* g : t->gameObject().GetComponents<OpacityGroup>()) chain.push_back(g);
    GroupState s;
    // The chain was gathered upwards, so it is applied in reverse, outermost first; otherwise
    // ignoreParentGroups would discard the inner groups instead.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) s = s.With(**it);
    return s;
}

}  // namespace ks
