#pragma once

namespace ks {
class AIBrainFactory;
class Engine;
}  // namespace ks
struct DataResourceInGame;

// The ninjas' own objects: the hide cover, the camouflage box, the vanish trail, the puff of smoke,
// and the scene's smoke pool as a part of the game manager. Their names are the ones the game-play
// scene's resources give (DataResourceInGame: Hide, Camo, Vanish, NinjaSkillFX).
class NinjaTemplates {
public:
    static constexpr const char* kSmokePoolPart = "ai.ninja-smoke";
    static constexpr const char* kNinjaAction = "Ninja";

    // Registers (or replaces) the four templates and adds the smoke pool to the game manager once.
    static void Register(ks::Engine& engine, const DataResourceInGame& resources);
    // Teaches a brain factory the ninja action: { "type": "Ninja", "params": { "skill": "hide" } }
    // ("hide", "camo", "talon", "vanish", "none", or the skill's number 0..4; default "none": the level's
    // marker gives the skill when it spawns the ninja).
    static void RegisterActions(ks::AIBrainFactory& factory);
};
