#pragma once

namespace ks {
class Engine;
}
struct DataResourceInGame;

// The game's weapons (one per weapon kind), pooled projectiles (one per projectile kind) and the
// target reticle, registered under the names the level's resources use. Every character template
// the resources name gets the part kPart (damage rule, body rotation, and for the soldier its
// shooting ability, range ring and path follower), whether it is registered before or after.
class CombatTemplates {
public:
    // Template name of the target reticle.
    static constexpr const char* kReticle = "TargetReticle";
    // Name of the part combat adds to the character templates.
    static constexpr const char* kPart = "combat";

    static void Register(ks::Engine& engine, const DataResourceInGame& resources);
    // The weapons and projectiles only (what a test of the weapons needs).
    static void RegisterWeaponsAndProjectiles(ks::Engine& engine, const DataResourceInGame& resources);
};
