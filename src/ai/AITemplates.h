#pragma once
#include <string>

namespace ks {
class Engine;
}
class DataShopController;
struct DataResourceInGame;

// Puts the enemy brains on the enemy templates: every enemy template the resources name gets the
// part kPart (its archetype's brain from assets/brains/, a path follower, a patrol path, the troop
// call on its death and the kill count), and the game manager's template gets the part that gives
// each spawned enemy the idle movement of its marker.
class AITemplates {
public:
    static constexpr const char* kPart = "ai";
    // The part that counts an enemy's death for the level and calls its neighbours to the body.
    static constexpr const char* kTroopPart = "ai.troops";
    // Folder of the brains under the assets.
    static constexpr const char* kBrainFolder = "brains";

    static void Register(ks::Engine& engine, const DataResourceInGame& resources,
                         const DataShopController* shop);
    // Only the troop part on the enemy templates (what a test of the level's rules needs).
    static void RegisterTroopCount(ks::Engine& engine, const DataResourceInGame& resources);
    // The brain archetype of the enemy template at `enemyIndex`, from its catalogue weapon: "rifle"
    // (pistols and rifles), "sniper", "melee" or "bomber" (throwers); "rifle" when unknown.
    static std::string ArchetypeOf(const DataShopController* shop, int enemyIndex);
    // Every archetype that has a brain file.
    static const char* const kArchetypes[4];
};
