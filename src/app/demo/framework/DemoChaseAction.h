#pragma once
#include "platform/framework/AIAction.h"

namespace ks {

// Runs after the brain's target, faster than a patrol, and stops `stopDistance` short of it.
class DemoChaseAction : public AIAction {
public:
    float speedUp = 1.6f;
    float stopDistance = 1.5f;

    void PerformAction() override;
    void OnExitState() override;
};

}  // namespace ks
