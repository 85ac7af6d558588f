/*
 * Resolves a label to an action when the brain initialises, then answers from that action's done
 * flag alone. An action assigned beforehand is kept, and a label that matches nothing logs a
 * warning and leaves the decision false.
 */
#include "ai/AI_DecisionToThink.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/framework/AIBrain.h"

ks::AIAction* AI_DecisionToThink::FindAction(ks::AIBrain* brain, const std::string& label) {
    if (!brain) return nullptr;
    // States are searched in their listed order and the first match wins, so when two actions
    // share a label the earlier one is watched.
    for (const ks::AIState& s : brain->states())
        for (const ks::Ref<ks::AIAction>& a : s.actions)
            if (a && a->label == label) return a.Get();
    return nullptr;
}

void AI_DecisionToThink::Initialization() {
    if (action || actionLabel.empty()) return;
    action = FindAction(brain(), actionLabel);
    if (!action)
        ks::Log::Warning("ai: " + gameObject().name + " has no action '" + actionLabel + "' to watch");
}

bool AI_DecisionToThink::Decide() {
    const ks::AIAction* a = action.Get();
    return a && a->isDoneAction;
}
