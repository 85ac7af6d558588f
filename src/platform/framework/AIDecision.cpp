/*
 * Looks up the decision's brain on its own object at each call.
 */
#include "platform/framework/AIDecision.h"

#include "platform/core/GameObject.h"
#include "platform/framework/AIBrain.h"

namespace ks {

AIBrain* AIDecision::brain() const {
    return gameObject().GetComponent<AIBrain>();
}

}  // namespace ks
