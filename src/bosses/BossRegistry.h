#pragma once
#include <string>

namespace ks {
class AIBrainFactory;
class GameObject;
}  // namespace ks

// The names under which the boss brains' actions are known to the brain factory. The brains under
// assets/bosses/ name them, next to the shared decisions of the enemy brains (AI_DecisionToThink,
// AI_DecisionAttack). Action params name their fields; "data" names a record file under the assets,
// read when the brain is built and refused, with a line naming file and field, when broken.
class BossRegistry {
public:
    // Everything a boss brain may name: the enemy brains' registry, the framework below and the
    // attacks of every boss.
    static void RegisterAll(ks::AIBrainFactory& factory);
    // A factory with everything registered, made on first use and never changed afterwards.
    static const ks::AIBrainFactory& Factory();

    // The opening wait and the five calculators.
    static void RegisterFramework(ks::AIBrainFactory& factory);
    // The attacks of bosses 1, 2 and 4 (and the horizontal walk).
    static void RegisterBossOneTwoFour(ks::AIBrainFactory& factory);
    // The attacks of bosses 3 and 5: each registers here (BossRegistryThreeFive.cpp).
    static void RegisterBossThreeFive(ks::AIBrainFactory& factory);

    // Connects the brain on `boss` to its controller: every AI_DecisionAttack reads the controller's
    // indexSkill. Call after the brain is built.
    static void ConnectDecisions(ks::GameObject& boss);
};
