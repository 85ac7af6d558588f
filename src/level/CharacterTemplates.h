#pragma once

namespace ks {
class Engine;
}
struct DataResourceInGame;

// The game's base character templates: the soldiers, every enemy kind and the five bosses, each a
// framework character with health, a movement collider, walking and a weapon holder, its animation
// controller on the skeleton of its kind, and a plain body sprite. A template already registered
// under the same name (a richer one from combat, AI or bosses) is kept.
class CharacterTemplates {
public:
    static void Register(ks::Engine& engine, const DataResourceInGame& resources);
};
