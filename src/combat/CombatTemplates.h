#pragma once

namespace ks {
class Engine;
}
struct DataResourceInGame;

// The game's weapons (one per weapon kind), pooled projectiles (one per projectile kind) and the
// target reticle, registered under the names the level's resources use. Character templates that
// are already registered get their combat parts added on top (damage rule, body rotation, and for
// the soldier its shooting ability, range ring and path follower); call this after they exist.
class CombatTemplates {
public:
    // Template name of the target reticle.
    static constexpr const char* kReticle = "TargetReticle";

    static void Register(ks::Engine& engine, const DataResourceInGame& resources);
    // The weapons and projectiles only (what a test of the weapons needs).
    static void RegisterWeaponsAndProjectiles(ks::Engine& engine, const DataResourceInGame& resources);
};
