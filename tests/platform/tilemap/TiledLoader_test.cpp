/*
 * Loads whole fixture maps from disk through TiledLoader and compares the result with values known
 * for those files. LoadOk turns a load into a plain map, and the tests then look at tile layers,
 * markers and map properties in world units, where one tile is 1 x 1 and y grows upwards. A second
 * fixture, the same level in another encoding, has to give an equal map. The last test covers
 * paths that cannot be read.
 */
#include "platform/tilemap/TiledLoader.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/tilemap/ItemTile.h"

namespace ks {
namespace {

const std::string kFixtures = std::string(KS_TEST_DIR) + "/fixtures/";

// A failed load is recorded with its error text but does not stop the caller, which goes on with
// an empty map. That is why the tests assert sizes and pointers before they index or dereference.
TiledMap LoadOk(const std::string& file) {
    TiledLoadResult r = TiledLoader().Load(kFixtures + file);
    EXPECT_TRUE(r.Ok()) << r.error;
    return r.Ok() ? std::move(*r.map) : TiledMap{};
}

// Gives the first marker of that name, or null when there is none.
const Marker* MarkerNamed(const TiledMap& map, const std::string& name) {
    for (const Marker* m : map.GetMarkers()) {
        if (m->name == name) return m;
    }
    return nullptr;
}

TEST(TiledLoader, ReadsTileLayersTurningRowsUpsideDown) {
    TiledMap map = LoadOk("tiny.tmj");
    EXPECT_EQ(map.width, 4);
    EXPECT_EQ(map.height, 3);
    ASSERT_EQ(map.tileLayers.size(), 2u);
    const TileMap* ground = map.FindTileMap("Ground");
    const TileMap* obstacle = map.FindTileMap("Obstacle");
    ASSERT_TRUE(ground && obstacle);
    // The bounds span the full 4 x 3 grid from the origin, so the empty cell at (3, 0) still
    // counts as inside.
    EXPECT_EQ(ground->GetCellBounds(), (CellBounds{{0, 0}, {4, 3}}));

    // The editor's bottom row is row 2: its right-most cell is empty and lands on y = 0.
    EXPECT_FALSE(ground->HasTile({3, 0}));
    // 4 x 3 = 12 cells less the one empty cell.
    EXPECT_EQ(ground->GetUsedCellCount(), 11u);
    EXPECT_EQ(ground->GetTile({0, 0}), ground->GetTile({2, 2}));  // one shared tile object
    EXPECT_EQ(ground->GetSprite({0, 2}), "ground_light");         // rule tile, x + y even
    EXPECT_EQ(ground->GetSprite({1, 2}), "ground_dark");

    // Editor row 0 (the top) holds two walls: the highest cells of the world.
    EXPECT_EQ(obstacle->GetSprite({0, 2}), "terrain_1");
    EXPECT_EQ(obstacle->GetSprite({3, 2}), "terrain_1");
    const auto* box = dynamic_cast<const ItemTile*>(obstacle->GetTile({1, 1}));  // gid with a flip flag
    // The cast gives null for a missing tile or one of another type, so the test has to stop here
    // before box is used.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetKind(), 3);
    EXPECT_EQ(box->GetProperties().GetInt("hp"), 2);
    EXPECT_EQ(obstacle->GetSprite({2, 0}), "crate");  // from the image collection, sparse id 2
    // These are the four cells read above: (0, 2), (3, 2), (1, 1) and (2, 0).
    EXPECT_EQ(obstacle->GetUsedCellCount(), 4u);
    EXPECT_TRUE(map.tileLayers[1].properties.GetBool("solid"));

    // Id 2 is expected at x = 0, y = 16, the start of the second row of tiles, and the image path
    // carries the fixture folder in front.
    const TileImage* sheet = map.tileSets[0].tileSet->GetImage(2);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->path, kFixtures + "terrain.png");
    EXPECT_EQ(sheet->x, 0);
    EXPECT_EQ(sheet->y, 16);
}

TEST(TiledLoader, ReadsMarkersWithPropertiesInWorldUnits) {
    TiledMap map = LoadOk("tiny.tmj");
    ASSERT_NE(map.FindObjectLayer("Markers"), nullptr);  // inside a layer group
    ASSERT_EQ(map.GetMarkers().size(), 4u);

    const Marker* spawn = MarkerNamed(map, "Spawn");
    ASSERT_NE(spawn, nullptr);
    EXPECT_TRUE(spawn->isPoint);
    // The middle of cell (0, 0). Halves have an exact float form, so plain equality works for
    // these positions.
    EXPECT_EQ(spawn->position, Vec2(0.5f, 0.5f));

    const Marker* enemy = MarkerNamed(map, "E1");
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->type, "EnemyCreator");
    EXPECT_EQ(enemy->layer, "Markers");
    EXPECT_EQ(enemy->position, Vec2(2.5f, 2.5f));  // centre of the top row's third cell
    EXPECT_EQ(map.grid.WorldToCell(enemy->position), Cell(2, 2));
    EXPECT_EQ(enemy->size, Vec2(1.0f, 1.0f));
    const PropertyMap& p = enemy->properties;
    EXPECT_EQ(p.GetInt("idEnemy"), 4);
    EXPECT_FLOAT_EQ(p.GetFloat("rangeToActiveSpawn"), 5.5f);
    EXPECT_EQ(p.GetString("moveType"), "FollowPath");
    EXPECT_TRUE(p.GetBool("isNinja"));
    EXPECT_EQ(p.GetString("skin"), "skins/red.json");
    // A file property reads as a string but keeps its own type, so callers can still tell the two
    // apart.
    EXPECT_EQ(p.Find("skin")->type, PropertyType::File);
    EXPECT_EQ(p.GetColor("tint"), Color::FromBytes(0xff, 0x00, 0x40, 0x80));
    EXPECT_EQ(p.GetInt("path"), 4);

    ASSERT_EQ(map.FindMarkers("BoxMarker").size(), 1u);
    EXPECT_EQ(map.FindMarkers("BoxMarker")[0]->position, Vec2(1.5f, 0.5f));  // tile objects hang from below

    const Marker* patrol = MarkerNamed(map, "Patrol");
    ASSERT_NE(patrol, nullptr);
    EXPECT_EQ(patrol->points, (std::vector<Vec2>{{0.5f, 1.5f}, {2.5f, 1.5f}, {2.5f, 2.5f}}));

    EXPECT_TRUE(map.properties.GetBool("isNightMap"));
    EXPECT_EQ(map.properties.GetInt("LightSize"), 10);
    EXPECT_EQ(map.properties.GetColor("colorNight"), Color::FromBytes(0x10, 0x20, 0x30, 0xff));
}

// The same level as saved back by the map editor itself (base64 ground, its own spacing and order).
TEST(TiledLoader, EditorSavedCopyLoadsToTheSameLevel) {
    TiledMap ours = LoadOk("tiny.tmj");
    TiledMap saved = LoadOk("tiny_saved.tmj");
    ASSERT_EQ(saved.tileLayers.size(), ours.tileLayers.size());
    for (std::size_t i = 0; i < ours.tileLayers.size(); ++i) {
        const TileMap& a = ours.tileLayers[i].tiles;
        const TileMap& b = saved.tileLayers[i].tiles;
        // Compares the cell lists first, then the sprite in each cell, so the two copies may
        // differ in encoding but not in content.
        EXPECT_EQ(a.GetUsedCells(), b.GetUsedCells()) << ours.tileLayers[i].name;
        for (Cell c : a.GetUsedCells()) EXPECT_EQ(a.GetSprite(c), b.GetSprite(c));
    }
    ASSERT_EQ(saved.GetMarkers().size(), ours.GetMarkers().size());
    for (std::size_t i = 0; i < ours.GetMarkers().size(); ++i) {
        // Markers are matched by index, so the order must agree too. For properties just the
        // number is compared, not the values.
        EXPECT_EQ(saved.GetMarkers()[i]->position, ours.GetMarkers()[i]->position);
        EXPECT_EQ(saved.GetMarkers()[i]->properties.Size(), ours.GetMarkers()[i]->properties.Size());
    }
}

TEST(TiledLoader, UnreadableFileIsAnErrorNamingIt) {
    TiledLoadResult r = TiledLoader().Load(kFixtures + "no_such_level.tmj");
    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(r.error, kFixtures + "no_such_level.tmj: cannot read file");
    // Some platforms let a folder be opened and fail at the first read, so this takes a different
    // way to an error than a missing file. The wording is left unchecked.
    r = TiledLoader().Load(kFixtures);  // a folder
    EXPECT_FALSE(r.Ok());
}

}  // namespace
}  // namespace ks
