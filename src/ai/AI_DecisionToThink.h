#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/framework/AIAction.h"
#include "platform/framework/AIDecision.h"

// True once the watched action has finished its work (its isDoneAction). The action is named by its
// label in the brain (its id, or its type); found when the brain initialises.
class AI_DecisionToThink : public ks::AIDecision {
public:
    std::string actionLabel;
    ks::Ref<ks::AIAction> action;

    void Initialization() override;
    bool Decide() override;

    // The action of `brain` labelled `label`, or null.
    static ks::AIAction* FindAction(ks::AIBrain* brain, const std::string& label);
};
