#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"

namespace ks {
class Character;
class GameObject;
}  // namespace ks
class GameManager;

// What the level asks of the map that draws it: its tile-map renderer and the render window around
// the camera. The map puts one on the game manager's object; the game manager finds it there when
// it wakes, so the level never includes the map.
class LevelMap : public ks::Behaviour {
public:
    // The level is loaded: the renderer and the render window start on it (the window follows the
    // controller's main camera).
    virtual void InitMap(GameManager& controller) = 0;
    // The player the renderer walks along found paths.
    virtual void SetMainCharacter(ks::Character* player) = 0;
    // Whether a world point lies in the rows the renderer has turned into objects.
    virtual bool IsInsideMapWindow(ks::Vec2 position) const = 0;
    // Stops the player's current walk and hides its route.
    virtual void DisablePathFinding() = 0;
    // The boss has appeared: the window closes round the boss arena.
    virtual void StartBossBound() = 0;
    // The player has taken `box` (a breakable box of the map) as its target; nothing for any other object.
    virtual void MarkBoxTargeted(ks::GameObject& box) = 0;
};
