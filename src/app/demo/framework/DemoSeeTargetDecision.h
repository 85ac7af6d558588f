#pragma once
#include "platform/framework/AIDecision.h"

namespace ks {

// True while the cone of vision sees something; the nearest thing seen becomes the brain's target.
// A target that was hit-alerted (set by the sentry's hit handler) counts for `memorySeconds` more.
class DemoSeeTargetDecision : public AIDecision {
public:
    float memorySeconds = 2.0f;

    bool Decide() override;
    void OnEnterState() override { lostFor_ = 0.0f; }

private:
    float lostFor_ = 0.0f;
};

}  // namespace ks
