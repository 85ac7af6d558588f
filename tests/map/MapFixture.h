#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "level/GameManager.h"
#include "map/CharacterPathfinder2D.h"
#include "platform/core/Engine.h"
#include "platform/framework/Character.h"
#include "platform/tilemap/TileMap.h"

class BounderRenTileMap;
class LevelManager;
class RenderMapManager;
namespace ks {
class Camera;
}

namespace maptest {

// A level drawn in text, top row first (the bottom row is y = 0, x runs from 0):
//   ' ' no tile   '.' ground   '#' obstacle on ground   'B' breakable box on ground
// The fixture owns the layers, builds the game-play objects around them (camera, render window, game
// manager with its pools and tile-map renderer) and steps the engine on a manual clock.
class MapFixture : public ::testing::Test {
protected:
    MapFixture();
    ~MapFixture() override;

    // A field `width` x `height` of plain ground.
    static std::vector<std::string> Field(int width, int height);
    // Builds the level's layers and its level object from `rows`.
    void BuildLevel(const std::vector<std::string>& rows);
    // Makes the camera (at `cameraAt`), the render window and the game manager, and runs the first
    // frame, which starts the level.
    void StartLevel(float orthographicSize = 8.0f, ks::Vec2 cameraAt = {5.0f, 8.0f});
    // A soldier with a path follower, made the player of the level.
    ks::Character* MakePlayer(ks::Vec2 at, WayDrawLine draw = WayDrawLine::DotWaypoint);
    // A living enemy whose death counts as a kill, as the enemy brain's death trigger does.
    ks::Character* MakeEnemy(ks::Vec2 at);
    // An enemy marker of the level (added before StartLevel so that the level collects it).
    void AddMarker(ks::Vec2 at);
    // Frames of `dt` until `seconds` have passed.
    void Run(float seconds, float dt = 0.02f);
    // True when the path-finding grid blocks the cell.
    bool Blocked(int x, int y) const;
    // The follower of the player.
    CharacterPathfinder2D* Follower() const;

    ks::Engine engine;
    // Side of one grid cell in world units, used by BuildLevel.
    float cellSize = 1.0f;
    std::unique_ptr<ks::TileMap> ground, obstacles, breakable;
    LevelManager* level = nullptr;
    GameManager* gm = nullptr;
    RenderMapManager* map = nullptr;
    BounderRenTileMap* window = nullptr;
    ks::Camera* camera = nullptr;
    ks::Character* player = nullptr;
};

}  // namespace maptest
