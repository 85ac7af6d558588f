/*
 * Turns the level's tile maps into live objects around a moving window and keeps a search grid for
 * path-finding. Cells entering the bounds get pooled boxes or colliders, and those left far enough
 * below are given up. Two dictionaries record what each cell holds: a null box entry marks a box
 * that is gone for good, while an obstacle entry is erased so its cell can be filled again.
 * Blocked cells are written to the path-finding tile map, whose change listener copies them into
 * the grid. Init must come first, since it supplies the level and the pools.
 */
#include "map/RenderMapManager.h"

#include <algorithm>

#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "level/LevelTileMap.h"
#include "level/ObjectPoolManager.h"
#include "map/BoxWall.h"
#include "map/ObstacleCollider.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/tilemap/TileMap.h"

namespace {

// Slack below the window before objects are dropped. With bounds.min.y at 10 the limit is 9, so a
// box centred at 9.5 stays and one at 8.5 goes.
constexpr float kDropMargin = 1.0f;
constexpr float kBoxDepth = -1.0f;

// Treats the cell's integer coordinates as a world point: cell (3, 5) is tested at (3, 5), whereas
// boxes and colliders are tested at the cell's centre.
bool IsIntegerCellInside(const ks::Bounds2D& bounds, ks::Cell c) {
    return bounds.Contains({static_cast<float>(c.x), static_cast<float>(c.y)});
}

}  // namespace

void RenderMapManager::Init(GameManager* controller) {
    gameManager = controller;
    currentLevel = controller ? controller->currentLevel.Get() : nullptr;
    dictBreakableBoxPosition.clear();
    dictObstacleCollision.clear();
    // Runs after currentLevel is set, because a newly made path-finding map copies the grid of the
    // level's ground map.
    PreparePathFindingMap();
}

ObjectPoolManager* RenderMapManager::GetDotPool() const {
    return gameManager ? gameManager->objectPoolManager.Get() : nullptr;
}

void RenderMapManager::PreparePathFindingMap() {
    if (!obstacleTile) obstacleTile = std::make_shared<const ks::Tile>("path_block");
    if (!pathFindingTileMap) {
        const LevelManager* level = currentLevel.Get();
        const ks::Grid grid = level && level->groundTileMap ? level->groundTileMap->GetGrid() : ks::Grid();
        ownPathFindingTileMap_ = std::make_unique<ks::TileMap>("PathFinding", grid);
        pathFindingTileMap = ownPathFindingTileMap_.get();
    }
    // The old map's listener has to go before listenerId_ is overwritten below, or it could no
    // longer be removed.
    if (listenedMap_ && listenedMap_ != pathFindingTileMap) listenedMap_->RemoveChangeListener(listenerId_);
    const ks::Grid& grid = pathFindingTileMap->GetGrid();
    pathGrid_.ClearAll();
    pathGrid_.SetLayout(Toolbox::Point3(grid.GetOrigin()), {grid.GetCellSize(), grid.GetCellSize()});
    // Tiles written before the listener was attached are read in here; later changes arrive one
    // cell at a time.
    for (const ks::Cell c : pathFindingTileMap->GetUsedCells()) SyncPathCell(c);
    // Calling Init again with the same map keeps the existing listener instead of adding a second
    // one.
    if (listenedMap_ != pathFindingTileMap) {
        listenedMap_ = pathFindingTileMap;
        // Whoever writes the tile map (this renderer, the tutorial, a test) keeps the search grid right.
        listenerId_ = pathFindingTileMap->AddChangeListener([this](ks::Cell c) { SyncPathCell(c); });
    }
}

// Reads the tile map's present state instead of being told what changed, so repeating it for a
// cell gives the same result.
void RenderMapManager::SyncPathCell(ks::Cell cell) {
    const Toolbox::Cell c{cell.x, cell.y, 0};
    if (pathFindingTileMap && pathFindingTileMap->HasTile(cell))
        pathGrid_.SetBlocked(c);
    else
        pathGrid_.ClearBlocked(c);
}

void RenderMapManager::OnDestroy() {
    // The listener captures this object, so a map owned elsewhere must drop it. The own map goes
    // away together with this renderer and needs no removal.
    if (listenedMap_ && listenedMap_ != ownPathFindingTileMap_.get())
        listenedMap_->RemoveChangeListener(listenerId_);
    listenedMap_ = nullptr;
}

void RenderMapManager::RenderTileMapPathFinding(const ks::Bounds2D& bounds) {
    const LevelManager* level = currentLevel.Get();
    if (!level || !pathFindingTileMap) return;
    IncludeInPathGrid(bounds);
    for (ks::TileMap* layer : level->listObstacleTileMap) {
        if (!layer) continue;
        for (const ks::Cell c : layer->GetUsedCells()) {
            // Cells with a box entry are left to the breakable pass below, which knows whether the
            // box still stands.
            if (dictBreakableBoxPosition.contains(c) || !IsIntegerCellInside(bounds, c)) continue;
            if (!pathFindingTileMap->HasTile(c)) pathFindingTileMap->SetTile(c, obstacleTile);
        }
    }
    if (!level->breakableTileMap) return;
    for (const ks::Cell c : level->breakableTileMap->GetUsedCells()) {
        if (!IsIntegerCellInside(bounds, c) || pathFindingTileMap->HasTile(c)) continue;
        const auto it = dictBreakableBoxPosition.find(c);
        // No entry means the box has not been spawned yet but will stand there, so the cell is
        // blocked, as it is for a live box. A null entry is a box already gone, and its cell stays
        // walkable.
        if (it == dictBreakableBoxPosition.end() || it->second) pathFindingTileMap->SetTile(c, obstacleTile);
    }
}

void RenderMapManager::IncludeInPathGrid(const ks::Bounds2D& bounds) {
    // The search walks only cells inside the grid's bounds; rows the window has covered must be
    // walkable even where no obstacle tile has grown the bounds that far.
    const ks::Grid& grid = pathFindingTileMap->GetGrid();
    const ks::Cell low = grid.WorldToCell(bounds.min);
    const ks::Cell high = grid.WorldToCell(bounds.max);
    const Toolbox::CellBounds& now = pathGrid_.GetCellBounds();
    Toolbox::CellBounds wanted{{low.x, low.y, 0}, {high.x, high.y, 1}};
    // Bounds only grow here: rows 0 to 10 joined with a window over rows 8 to 20 give 0 to 20, so
    // ground already passed stays searchable.
    if (!now.IsEmpty()) {
        wanted.min = {std::min(now.min.x, wanted.min.x), std::min(now.min.y, wanted.min.y), 0};
        wanted.max = {std::max(now.max.x, wanted.max.x), std::max(now.max.y, wanted.max.y), 1};
    }
    if (!(wanted == now)) pathGrid_.SetCellBounds(wanted);
}

void RenderMapManager::RenderBoxMap(const ks::Bounds2D& bounds) {
    const LevelManager* level = currentLevel.Get();
    ks::TileMap* layer = level ? level->breakableTileMap : nullptr;
    ObjectPoolManager* pools = gameManager ? gameManager->objectPoolManager.Get() : nullptr;
    if (!layer) return;
    for (const ks::Cell c : layer->GetUsedCells()) {
        const ks::Vec2 p = layer->GetCellCenterWorld(c);
        const auto it = dictBreakableBoxPosition.find(c);
        if (bounds.Contains(p)) {
            // Even a null entry stops a spawn, which keeps a broken box from coming back while its
            // cell is in view. Without pools no entry is written, so the cell is tried again on
            // the next call.
            if (it != dictBreakableBoxPosition.end() || !pools) continue;
            ks::GameObject* object = pools->SpawnBoxWall();
            BoxWall* box = object ? object->GetComponent<BoxWall>() : nullptr;
            if (!box) {
                ks::Log::Warning("map: the box pool gave no box for cell " + std::to_string(c.x) + "," +
                                 std::to_string(c.y));
                // Leaving without an entry lets a later call try this cell again.
                continue;
            }
            dictBreakableBoxPosition[c] = box;
            object->SetActive(true);
            object->transform().SetPosition(p);
            object->transform().SetLocalZ(kBoxDepth);
            box->gameManager = gameManager;
            box->SetSprite(layer->GetSprite(c));
            // Only cells below the window lose their box; those beside or above it keep theirs.
            box->SetStorePosition(c);
        } else if (p.y < bounds.min.y - kDropMargin && it != dictBreakableBoxPosition.end() && it->second) {
            it->second->SelfDestroy();
        }
    }
}

void RenderMapManager::RenderObstacleMap(const ks::Bounds2D& bounds) {
    const LevelManager* level = currentLevel.Get();
    if (!level) return;
    // Solid layers go first because all layers share one dictionary: a cell claimed by an obstacle
    // gets no ground trigger from the later pass.
    for (ks::TileMap* layer : level->listObstacleTileMap)
        if (layer) RenderColliderLayer(*layer, bounds, false);
    if (level->groundTileMap) RenderColliderLayer(*level->groundTileMap, bounds, true);
}

void RenderMapManager::RenderColliderLayer(ks::TileMap& layer, const ks::Bounds2D& bounds, bool trigger) {
    // Walks the layer's cells and not the dictionary, since OnDeath comes back through
    // RemoveObstacleAtPosition and erases the entry being looked at.
    for (const ks::Cell c : layer.GetUsedCells()) {
        const ks::Vec2 p = layer.GetCellCenterWorld(c);
        const auto it = dictObstacleCollision.find(c);
        if (bounds.Contains(p)) {
            if (it == dictObstacleCollision.end()) PlaceObstacle(layer, c, trigger);
        } else if (static_cast<float>(c.y) < bounds.min.y - kDropMargin &&
                   it != dictObstacleCollision.end()) {
            // A collider that was destroyed outright leaves only its entry; forget it so it can return.
            if (ObstacleCollider* collider = it->second.Get())
                collider->OnDeath();
            else
                RemoveObstacleAtPosition(c);
        }
    }
}

void RenderMapManager::PlaceObstacle(ks::TileMap& layer, ks::Cell cell, bool trigger) {
    ObjectPoolManager* pools = gameManager ? gameManager->objectPoolManager.Get() : nullptr;
    ks::GameObject* object = pools ? pools->SpawnObstacle() : nullptr;
    ObstacleCollider* collider = object ? object->GetComponent<ObstacleCollider>() : nullptr;
    // The entry is written only once a collider is in hand, so an exhausted pool leaves the cell
    // open for the next call.
    if (!collider) return;
    dictObstacleCollision[cell] = collider;
    object->SetActive(true);
    object->transform().SetPosition(layer.GetCellCenterWorld(cell));
    collider->SetTrigger(trigger);
    collider->SetLayer(LayerOfTileMap(&layer));
    collider->SetStorePosition(cell);
    // OnDeath uses these two references to return the object to its pool and to free its cell
    // here.
    collider->pools = pools;
    collider->renderMap = this;
    // A pooled collider may have served the other kind before.
    object->name = trigger ? "Ground" : "Obstacle";
}

// Searches the direct children of the level's grid object for the one whose LevelTileMap holds
// this map, and takes that object's layer. Layer 0 is the answer when there is no grid or no
// match.
int RenderMapManager::LayerOfTileMap(const ks::TileMap* map) const {
    const LevelManager* level = currentLevel.Get();
    const ks::GameObject* grid = level ? level->gridTransform.Get() : nullptr;
    if (!grid) return 0;
    for (ks::Transform* child : grid->transform().children())
        if (const auto* t = child->gameObject().GetComponent<LevelTileMap>(); t && t->tileMap == map)
            return child->gameObject().layer;
    return 0;
}

// Blocks the whole cell containing the position; the change listener passes it on to the search
// grid.
void RenderMapManager::SetPathFindingBlockAtPosition(ks::Vec2 position) {
    if (!pathFindingTileMap) return;
    pathFindingTileMap->SetTile(pathFindingTileMap->WorldToCell(position), obstacleTile);
}

void RenderMapManager::RemoveBoxAtPosition(ks::Cell cell) {
    if (pathFindingTileMap) pathFindingTileMap->ClearTile(cell);
    // The key is kept with a null value so that RenderBoxMap does not spawn the box again and the
    // path pass leaves the cell open.
    dictBreakableBoxPosition[cell] = nullptr;
}

void RenderMapManager::RemoveObstacleAtPosition(ks::Cell cell) {
    // Erased outright, unlike a box, so RenderColliderLayer places a new collider if the cell
    // comes back into the bounds.
    dictObstacleCollision.erase(cell);
    if (pathFindingTileMap) pathFindingTileMap->ClearTile(cell);
}
