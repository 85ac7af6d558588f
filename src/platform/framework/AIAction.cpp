/*
 * Looks up the brain on the action's own object at each call.
 */
#include "platform/framework/AIAction.h"

#include "platform/core/GameObject.h"
#include "platform/framework/AIBrain.h"

namespace ks {

AIBrain* AIAction::brain() const {
    return gameObject().GetComponent<AIBrain>();
}

}  // namespace ks
