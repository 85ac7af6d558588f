#pragma once

namespace ks {
class Engine;
}
struct DataResourceInGame;
class DataShopController;

// The game's base character templates: the soldiers, every enemy kind and the five bosses, each a
// framework character with health, a movement collider, walking and a weapon holder, its animation
// controller on the skeleton of its kind, and a plain body sprite. Combat, AI and bosses add their
// own parts to these templates (a template's parts survive its registering again).
class CharacterTemplates {
public:
    // Part that ends the level when the boss falls, until the boss controller arrives.
    static constexpr const char* kBossDeathPart = "level.boss-death";

    // Registers (or replaces) every character template; enemy looks come from the data manager's
    // shop data when there is one.
    static void Register(ks::Engine& engine, const DataResourceInGame& resources);
    // The same with the shop data given (null: the default looks).
    static void Register(ks::Engine& engine, const DataResourceInGame& resources,
                         const DataShopController* shop);
};
