#pragma once
#include <memory>
#include <string>

namespace ks {
class Engine;
class GameObject;
struct TiledMap;
}  // namespace ks

// Makes a level object from a map saved by the map editor: a LevelManager on the root, a grid child
// holding one child per tile layer, and one child per marker (spawn point, enemy, boss, light).
//
// Tile layers: "Ground", "Breakable" and any layer whose name starts with "Obstacle". Map properties:
// isNightMap, colorNight, LightSize. Markers are objects of the classes SpawnPlayer, EnemyCreator,
// BossCreator and LightObjectCreator whose custom properties are named like the creators' fields.
class LevelBuilder {
public:
    // Builds the level under `root` from a loaded map.
    static void Build(ks::GameObject& root, std::shared_ptr<ks::TiledMap> map);
    // Registers template "Level_<i>" for each level file assets/levels/level_<i>.tmj found in
    // `levelsDir`, counting up from 0; returns how many there are.
    static int RegisterLevelTemplates(ks::Engine& engine, const std::string& levelsDir);
    // The path of level file `index` in `levelsDir`.
    static std::string LevelPath(const std::string& levelsDir, int index);
};
