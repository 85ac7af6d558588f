/*
 * Turns level files into templates, and each template into a tree of objects when it is
 * instantiated. Registration only looks for the files; the template's callback loads the map and
 * passes it to Build, which makes the tile layers first and then one object per marker. The
 * LevelManager shares ownership of the map, while the tile components keep plain pointers into it,
 * so the map must stay alive and its layers must stay in place as long as the level exists.
 */
#include "level/LevelBuilder.h"

#include <filesystem>

#include "level/BossCreator.h"
#include "level/DataResourceInGame.h"
#include "level/EnemyCreator.h"
#include "level/LevelManager.h"
#include "level/LevelMarker.h"
#include "level/LevelTileMap.h"
#include "level/LightObjectCreator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Layers.h"
#include "platform/render/Light2D.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TileMapRenderer.h"
#include "platform/tilemap/TiledLoader.h"

namespace {

// Accepts the move type as a number or as text. A number is cast unchanged, so the values in the
// map must match the enum. Text must match exactly: "FollowPath" gives a patrol, while a missing
// property or "followpath" gives Random.
EnemyMoveType ReadMoveType(const ks::PropertyMap& p) {
    const ks::PropertyValue* v = p.Find("moveType");
    if (!v) return EnemyMoveType::Random;
    if (v->type == ks::PropertyType::Int) return static_cast<EnemyMoveType>(std::get<int>(v->value));
    const std::string s = p.GetString("moveType");
    if (s == "FollowPath") return EnemyMoveType::FollowPath;
    if (s == "None") return EnemyMoveType::None;
    return EnemyMoveType::Random;
}

// The points of the polyline object a marker's "path" property names.
std::vector<ks::Vec2> ReadPath(const ks::TiledMap& map, const ks::Marker& m) {
    // 0 stands for no path and gives an empty route without a warning.
    const int pathId = m.properties.GetInt("path", 0);
    if (pathId == 0) return {};
    for (const ks::Marker* other : map.GetMarkers())
        if (other->id == pathId) return other->points;
    // A wrong id only costs the enemy its route: the warning is logged and the creator is still
    // made, with an empty path.
    ks::Log::Warning("level " + map.path + ": object " + std::to_string(m.id) + " names path object " +
                     std::to_string(pathId) + ", which does not exist");
    return {};
}

// Most fields pass their own current value as the fallback, so a marker needs to list only what
// differs from the creator's defaults. The property names are the keys in saved maps; renaming one
// here makes existing maps fall back silently.
void AddEnemy(ks::GameObject& o, const ks::TiledMap& map, const ks::Marker& m) {
    auto* c = o.AddComponent<EnemyCreator>();
    const ks::PropertyMap& p = m.properties;
    c->moveType = ReadMoveType(p);
    c->idEnemy = p.GetInt("idEnemy");
    c->levelEnemy = p.GetInt("levelEnemy");
    c->rangeToActiveSpawn = p.GetFloat("rangeToActiveSpawn", c->rangeToActiveSpawn);
    c->StartAngle = p.GetInt("StartAngle", c->StartAngle);
    c->Speed_Search = p.GetFloat("Speed_Search", c->Speed_Search);
    c->Search_Angle = p.GetInt("Search_Angle", c->Search_Angle);
    c->Vision_Radius = p.GetFloat("Vision_Radius", c->Vision_Radius);
    c->Vision_Angle = p.GetInt("Vision_Angle", c->Vision_Angle);
    c->Skill_ninja = p.GetInt("Skill_ninja", c->Skill_ninja);
    c->path = ReadPath(map, m);
}

void AddMarker(ks::Scene& scene, ks::GameObject& root, LevelManager& level, const ks::TiledMap& map,
               const ks::Marker& m) {
    // Every marker gets an object, even one whose type matches no branch below, such as a path's
    // polyline; that one stays a bare object with a name and a position.
    ks::GameObject* o = scene.CreateObject(m.name.empty() ? m.type : m.name, &root.transform());
    o->transform().SetPosition(m.position);
    const ks::PropertyMap& p = m.properties;
    if (m.type == "SpawnPlayer") {
        // With several SpawnPlayer markers the last one read wins; LevelCheck reports any count
        // other than one.
        level.spawnPlayerPosition = o;
    } else if (m.type == "EnemyCreator") {
        AddEnemy(*o, map, m);
    } else if (m.type == "BossCreator") {
        auto* b = o->AddComponent<BossCreator>();
        b->indexBoss = p.GetInt("indexBoss");
        b->rangeToActiveSpawn = p.GetFloat("rangeToActiveSpawn", b->rangeToActiveSpawn);
    } else if (m.type == "LightObjectCreator") {
        auto* l = o->AddComponent<LightObjectCreator>();
        l->colorLight = p.GetColor("colorLight", l->colorLight);
        l->range = p.GetFloat("range", l->range);
        l->segment = p.GetInt("segment", l->segment);
        scene.CreateObject("Light", &o->transform())->AddComponent<ks::Light2D>();
    } else if (m.type == "Teleporter" || m.type == "SpawIce") {
        // Combat gives these their behaviour (a part of the level template).
        auto* marker = o->AddComponent<LevelMarker>();
        // The id is kept because a Teleporter's Destination property names the other pad by its
        // marker id.
        marker->id = m.id;
        marker->type = m.type;
        marker->size = m.size;
        marker->properties = m.properties;
    }
}

}  // namespace

void LevelBuilder::Build(ks::GameObject& root, std::shared_ptr<ks::TiledMap> map) {
    ks::Scene& scene = root.scene();
    auto* level = root.AddComponent<LevelManager>();
    // This shared pointer keeps the map alive for the raw layer pointers handed out below.
    level->map = map;
    level->isNightMap = map->properties.GetBool("isNightMap", false);
    level->colorNight = map->properties.GetColor("colorNight", level->colorNight);
    level->LightSize = map->properties.GetInt("LightSize", level->LightSize);
    ks::GameObject* grid = scene.CreateObject("Grid", &root.transform());
    level->gridTransform = grid;
    ks::RenderSystem* render = scene.engine().GetSystem<ks::RenderSystem>();
    // Without a render system the tile sets are skipped, and the rest of the level is still built.
    for (auto& ts : map->tileSets)
        if (render && ts.tileSet) render->RegisterTileSet(*ts.tileSet);
    // Counts every tile layer in file order, whatever its name: Ground, Obstacle and Breakable in
    // that order get 0, 1 and 2.
    int order = 0;
    for (ks::TiledTileLayer& layer : map->tileLayers) {
        ks::GameObject* child = scene.CreateObject(layer.name, &grid->transform());
        child->AddComponent<LevelTileMap>()->tileMap = &layer.tiles;
        auto* r = child->AddComponent<ks::TileMapRenderer>();
        r->SetTileMap(&layer.tiles);
        r->orderInLayer = order++;
        // The renderer gives each tile collider the physics layer of the tile layer it stands for.
        if (layer.name == "Ground") {
            level->groundTileMap = &layer.tiles;
            child->layer = ks::Layers::Ground;
        } else if (layer.name == "Breakable") {
            level->breakableTileMap = &layer.tiles;
            // Box and Obstacle are the layers GameManager's line-of-fire masks test, so the
            // layer's name in the map decides what blocks a shot. A layer with any other name is
            // drawn but keeps its default physics layer.
            child->layer = ks::Layers::Box;
        } else if (layer.name.starts_with("Obstacle")) {
            // Obstacle layers match by prefix and are collected in a list, so "Obstacle" and
            // "Obstacle2" both count, whereas Ground and Breakable each fill a single pointer.
            level->listObstacleTileMap.push_back(&layer.tiles);
            child->layer = ks::Layers::Obstacle;
        }
    }
    for (const ks::Marker* m : map->GetMarkers()) AddMarker(scene, root, *level, *map, *m);
}

// For example, directory "levels" and index 3 give level_3.tmj inside it, with the platform's own
// separator.
std::string LevelBuilder::LevelPath(const std::string& levelsDir, int index) {
    return (std::filesystem::path(levelsDir) / ("level_" + std::to_string(index) + ".tmj")).string();
}

int LevelBuilder::RegisterLevelTemplates(ks::Engine& engine, const std::string& levelsDir) {
    int count = 0;
    // With an error code, exists returns false on a file system error instead of throwing, so such
    // an error simply ends the count.
    std::error_code ec;
    // The count is also the next index to try, so the numbering must have no gaps: with files 0, 1
    // and 3 the loop stops at 2, returns 2 and never registers level 3.
    while (std::filesystem::exists(LevelPath(levelsDir, count), ec)) {
        const std::string path = LevelPath(levelsDir, count);
        engine.templates().Register(DataResourceInGame::LevelTemplateName(count),
                                    [path](ks::GameObject& root) {
                                        // The file is read at each instantiation, not at
                                        // registration, which is why the lambda holds its own copy
                                        // of the path.
                                        ks::TiledLoadResult loaded = ks::TiledLoader().Load(path);
                                        // A file that fails to load is logged and leaves the root
                                        // without a LevelManager or any children from Build.
                                        if (!loaded.Ok()) return ks::Log::Error("level: " + loaded.error);
                                        Build(root, std::make_shared<ks::TiledMap>(std::move(*loaded.map)));
                                    });
        ++count;
    }
    return count;
}
