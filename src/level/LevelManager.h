#pragma once
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace ks {
class TileMap;
struct TiledMap;
}  // namespace ks
class EnemyCreator;
class BossCreator;
class LightObjectCreator;

// One level in the game-play scene: its tile maps under one grid, the player's spawn point, the
// night settings and the markers that create its enemies, its boss and its lights.
class LevelManager : public ks::Behaviour {
public:
    ks::Ref<ks::GameObject> spawnPlayerPosition;
    bool isNightMap = false;
    ks::Color colorNight{0.0f, 0.0f, 0.1f, 0.85f};
    int LightSize = 10;
    // Every enemy creator at Init; keeps its length when creators remove themselves (they read as absent).
    std::vector<ks::Ref<EnemyCreator>> listEnemyCreator;
    std::vector<ks::Ref<LightObjectCreator>> listLightObjectCreator;
    ks::Ref<BossCreator> bossCreator;
    std::vector<ks::TileMap*> listObstacleTileMap;
    ks::TileMap* breakableTileMap = nullptr;
    ks::TileMap* groundTileMap = nullptr;
    ks::Ref<ks::GameObject> gridTransform;
    // The loaded map that owns the tile maps above.
    std::shared_ptr<ks::TiledMap> map;

    // Once, after the level exists: compresses the layers, collects the markers, hides the
    // breakable layer (its boxes are placed as objects).
    void Init();
    // True while the boss creator exists.
    bool IsHaveBoss() const { return static_cast<bool>(bossCreator); }
    // Each frame: the enemy creators inside the rendered bounds, then the boss creator.
    void UpdateFrame();
    // Number of enemy creators the level had at Init (its kill target).
    int GetEnemyCreatorCount() const { return static_cast<int>(listEnemyCreator.size()); }
};
