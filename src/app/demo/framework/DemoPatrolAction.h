#pragma once
#include "platform/framework/AIAction.h"

namespace ks {

// Walks the sentry along its PatrolPath at its walking speed.
class DemoPatrolAction : public AIAction {
public:
    void PerformAction() override;
    void OnExitState() override;
};

}  // namespace ks
