#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tilemap/PropertyMap.h"
#include "platform/tilemap/TileMap.h"
#include "platform/tilemap/TileSet.h"

namespace ks {

// Coordinates of a loaded level. The editor counts pixels from the map's top-left corner with y
// down; the game counts world units (one per tile) from the map's bottom-left corner with y up, so
// levels are crossed from low to high y. For a map H tiles high with tiles of tw x th pixels:
//   tile column c, row r (row 0 at the top)  ->  cell (c, H - 1 - r)
//   pixel point (px, py)                     ->  world (px / tw, H - py / th)
// Row 0, the top of the map in the editor, is thus the highest row of cells in the world.

// An object placed on an object layer: a spawn point, an enemy or boss creator, a light, a path...
struct Marker {
    int id = 0;
    std::string name;
    std::string type;   // the object's class as authored ("EnemyCreator", "BossCreator", ...)
    std::string layer;  // name of the object layer it came from
    // World position: a point object's point; the centre of a rectangle, ellipse or tile object;
    // the first vertex's origin (the object's own position) for a polygon or polyline.
    Vec2 position;
    Vec2 size;                 // width and height in world units (0 for points)
    float rotation = 0.0f;     // degrees counter-clockwise (the editor's clockwise angle, negated)
    std::vector<Vec2> points;  // polygon or polyline vertices in world coordinates; empty otherwise
    bool isPoint = false;
    PropertyMap properties;
};

// A tile layer of a loaded map.
struct TiledTileLayer {
    std::string name;
    bool visible = true;
    PropertyMap properties;
    TileMap tiles;  // bounds are the whole layer area as authored
};

// An object layer of a loaded map.
struct TiledObjectLayer {
    std::string name;
    bool visible = true;
    PropertyMap properties;
    std::vector<Marker> markers;
};

// A tileset as used by a map: its first global id and the shared tiles.
struct TiledTileSetRef {
    int firstGid = 1;
    std::string source;  // path of the tileset file, or "" for one embedded in the map
    std::shared_ptr<TileSet> tileSet;
};

// A level loaded from the editor's JSON map format. Layers keep the file's order (bottom first).
struct TiledMap {
    std::string path;
    int width = 0;       // in tiles
    int height = 0;      // in tiles
    int tileWidth = 0;   // in pixels
    int tileHeight = 0;  // in pixels
    Grid grid;
    PropertyMap properties;
    std::vector<TiledTileSetRef> tileSets;
    std::vector<TiledTileLayer> tileLayers;
    std::vector<TiledObjectLayer> objectLayers;

    // The tile layer of this name, or null.
    TileMap* FindTileMap(std::string_view name);
    const TileMap* FindTileMap(std::string_view name) const;
    // The object layer of this name, or null.
    const TiledObjectLayer* FindObjectLayer(std::string_view name) const;
    // Every marker of every object layer, in layer then file order.
    std::vector<const Marker*> GetMarkers() const;
    // The markers of one type (class), in layer then file order.
    std::vector<const Marker*> FindMarkers(std::string_view type) const;
};

}  // namespace ks
