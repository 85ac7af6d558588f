/*
 * Turns what the cone sees into the brain's target, and keeps an unseen target for a while before
 * giving it up.
 */
#include "app/demo/framework/DemoSeeTargetDecision.h"

#include "platform/core/Engine.h"
#include "platform/framework/AIBrain.h"
#include "platform/framework/ConeOfVision2D.h"

namespace ks {

bool DemoSeeTargetDecision::Decide() {
    AIBrain* b = brain();
    auto* cone = gameObject().GetComponent<ConeOfVision2D>();
    if (!b || !cone) return false;
    // The first entry still present is taken, so the list's order decides.
    for (const Ref<GameObject>& seen : cone->visibleTargets()) {
        if (!seen) continue;
        b->target = seen;
        lostFor_ = 0.0f;
        return true;
    }
    if (!b->target) return false;
    // Adds one frame per call, and any sighting sets it back to zero.
    lostFor_ += engine().time().deltaTime;
    if (lostFor_ < memorySeconds) return true;
    b->target.Reset();
    return false;
}

}  // namespace ks
