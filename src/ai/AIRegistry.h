#pragma once
#include <string>

namespace ks {
class AIBrainFactory;
}

// The names under which the enemy brains' actions and decisions are known to the brain factory. The
// brains under assets/brains/ name them; the content check builds every brain against this factory.
class AIRegistry {
public:
    // Registers every action and decision of the enemy brains on `factory`. Each group registers in
    // its own function below; a new group (the ninja's) adds one call here.
    static void RegisterAll(ks::AIBrainFactory& factory);
    // A factory with everything registered, made on first use and never changed afterwards.
    static const ks::AIBrainFactory& Factory();

    static void RegisterCombat(ks::AIBrainFactory& factory);
    static void RegisterMovement(ks::AIBrainFactory& factory);
    static void RegisterDecisions(ks::AIBrainFactory& factory);
};
