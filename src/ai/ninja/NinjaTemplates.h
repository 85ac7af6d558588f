#pragma once
#include <string>

namespace ks {
class AIBrainFactory;
class Engine;
}  // namespace ks
class DataShopController;
struct DataResourceInGame;

// The ninjas' own objects: the hide cover, the camouflage box, the vanish trail and the puff of smoke
// (named by the game-play scene's resources: DataResourceInGame Hide, Camo, Vanish, NinjaSkillFX);
// as parts, the scene's smoke pool and the marker's skill on the game manager, and the ninja action
// in every brain state of a ninja enemy whose brain came without one (ninjas that carry a gun or
// bombs think as gunmen or bombers do).
class NinjaTemplates {
public:
    static constexpr const char* kSmokePoolPart = "ai.ninja-smoke";
    static constexpr const char* kNinjaPart = "ai.ninja";
    static constexpr const char* kNinjaAction = "Ninja";

    // Registers (or replaces) the four templates and adds the parts once. Run it after the enemy
    // brains' registration: the ninja part completes the brain they build.
    static void Register(ks::Engine& engine, const DataResourceInGame& resources,
                         const DataShopController* shop);
    // Whether the enemy template at `enemyIndex` is a ninja (its catalogue entry says so).
    static bool IsNinja(const DataShopController* shop, int enemyIndex);
    // Teaches a brain factory the ninja action: { "type": "Ninja", "params": { "skill": "hide" } }
    // ("hide", "camo", "talon", "vanish", "none", or the skill's number 0..4; default "none": the level's
    // marker gives the skill when it spawns the ninja).
    static void RegisterActions(ks::AIBrainFactory& factory);
};
