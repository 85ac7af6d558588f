#pragma once
#include <map>
#include <memory>

#include "map/pathfinding/PathGrid.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/framework/Character.h"
#include "platform/physics/Bounds2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/tilemap/Cell.h"

namespace ks {
class Character;
class Tile;
class TileMap;
}  // namespace ks
class BoxWall;
class GameManager;
class LevelManager;
class ObjectPoolManager;
class ObstacleCollider;

// Turns the part of the level inside the render window into live objects (boxes, obstacle and ground
// colliders) and into the path-finding grid, drops what has fallen below the window, and turns a touch
// on the map into a path-finding walk of the player. The render window decides when to render; this
// component never renders or drops anything on its own.
class RenderMapManager : public ks::Behaviour {
public:
    ks::Ref<LevelManager> currentLevel;
    // The path-finding tile map; any tile in a cell blocks it. When none is set, Init makes one on
    // the level's grid.
    ks::TileMap* pathFindingTileMap = nullptr;
    GameManager* gameManager = nullptr;
    ks::Ref<ks::Character> mainCharacter;
    // The tile written into blocked cells (Init makes a plain one when none is set).
    std::shared_ptr<const ks::Tile> obstacleTile;
    // One entry per box cell ever placed; an absent box means destroyed or dropped, never placed again.
    std::map<ks::Cell, ks::Ref<BoxWall>> dictBreakableBoxPosition;
    // One entry per live obstacle or ground collider.
    std::map<ks::Cell, ks::Ref<ObstacleCollider>> dictObstacleCollision;
    // Obstacles that hide an enemy from a touch beside it.
    ks::LayerMask layerObstacle;
    // The last rendered window; enemy creators outside it do not spawn.
    ks::Bounds2D boundMapCurrent;
    // Radius around a touch (world units) in which an enemy counts as touched.
    int rangeCheckEnemyAroundPoint = 2;
    // The destination cell of the last accepted touch.
    ks::Cell cachedVector;

    // At level start: remembers the controller and its level and empties both cell maps.
    void Init(GameManager* controller);
    // Gives the renderer the player character.
    void SetMainCharacter(ks::Character* character) { mainCharacter = character; }

    // Blocks, in the path-finding grid, the obstacle and live box cells whose integer coordinates
    // lie inside `bounds`.
    void RenderTileMapPathFinding(const ks::Bounds2D& bounds);
    // Places a pooled box for every new box cell inside `bounds`; drops live boxes more than one
    // unit below it.
    void RenderBoxMap(const ks::Bounds2D& bounds);
    // Places pooled obstacle (solid) and ground (trigger) colliders inside `bounds`; drops those
    // more than one unit below it.
    void RenderObstacleMap(const ks::Bounds2D& bounds);
    // Makes `bounds` the current map bounds and kills every living enemy outside them; an enemy
    // marker left below them (it can never spawn) is counted as killed.
    void CacheBound(const ks::Bounds2D& bounds);
    // Whether a point lies inside or on the edge of the current window.
    bool IsInsideBoundMapCurrent(ks::Vec2 p) const { return boundMapCurrent.Contains(p); }

    // Blocks the path-finding cell holding a world point.
    void SetPathFindingBlockAtPosition(ks::Vec2 position);
    // A box has gone: frees its path-finding cell and marks the cell as never to be placed again.
    void RemoveBoxAtPosition(ks::Cell cell);
    // A collider has been dropped: forgets it and frees its path-finding cell.
    void RemoveObstacleAtPosition(ks::Cell cell);

    // A touch or drag on the map at a world point: may pick a pending target and walks the player
    // there unless the touch rules say to stay.
    void UpdateNewPositionPathFinding(ks::Vec2 point);
    // Stops the player's walk along a path (the player then stands and shoots).
    void DisablePathFinding();

    // The grid the path follower searches, kept in step with pathFindingTileMap.
    const Toolbox::PathGrid& GetPathGrid() const { return pathGrid_; }
    // The pools whose dot pool lends the dots of a drawn route (none before Init).
    ObjectPoolManager* GetDotPool() const;

    void OnDestroy() override;

private:
    void PreparePathFindingMap();
    void IncludeInPathGrid(const ks::Bounds2D& bounds);
    void SyncPathCell(ks::Cell cell);
    void PlaceObstacle(ks::TileMap& layer, ks::Cell cell, bool trigger);
    void RenderColliderLayer(ks::TileMap& layer, const ks::Bounds2D& bounds, bool trigger);
    void KillEnemiesOutside(const ks::Bounds2D& bounds);
    void CountStrandedMarkers(const ks::Bounds2D& bounds);
    bool ShouldStayForTouch(ks::Vec2 point);
    int LayerOfTileMap(const ks::TileMap* map) const;

    Toolbox::PathGrid pathGrid_;
    std::unique_ptr<ks::TileMap> ownPathFindingTileMap_;
    ks::TileMap* listenedMap_ = nullptr;
    int listenerId_ = 0;
};
