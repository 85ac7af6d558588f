#include "level/LevelCheck.h"

#include <gtest/gtest.h>

#include <string>

#include "level/LevelBuilder.h"
#include "platform/tilemap/TiledLoader.h"

namespace {

const std::string kLevels = std::string(KS_SOURCE_DIR) + "/assets/levels";

TEST(LevelCheck, EveryShippedLevelIsPlayableBottomToTop) {
    int count = 0;
    bool night = false;
    for (; count < 100; ++count) {
        ks::TiledLoadResult r = ks::TiledLoader().Load(LevelBuilder::LevelPath(kLevels, count));
        if (!r.Ok()) break;
        for (const std::string& p : LevelCheck::Check(*r.map)) ADD_FAILURE() << p;
        EXPECT_GT(r.map->height, 2 * r.map->width) << r.map->path << " should be tall";
        EXPECT_FALSE(r.map->FindMarkers("EnemyCreator").empty());
        night = night || r.map->properties.GetBool("isNightMap");
    }
    EXPECT_GE(count, 3);
    EXPECT_TRUE(night) << "one level should be a night level";
}

// A tiny level written by hand: a wall across the map with no gap, and a box in the way.
ks::TiledMap Fixture(const std::vector<std::string>& rows) {
    ks::TiledMap map;
    map.path = "fixture.tmj";
    map.height = static_cast<int>(rows.size());
    map.width = static_cast<int>(rows[0].size());
    ks::TiledTileLayer ground{"Ground", true, {}, ks::TileMap("Ground")};
    ks::TiledTileLayer wall{"Obstacle", true, {}, ks::TileMap("Obstacle")};
    auto tile = std::make_shared<ks::Tile>("t");
    for (int r = 0; r < map.height; ++r)
        for (int c = 0; c < map.width; ++c) {
            const ks::Cell cell{c, map.height - 1 - r};
            ground.tiles.SetTile(cell, tile);
            if (rows[static_cast<size_t>(r)][static_cast<size_t>(c)] == '#') wall.tiles.SetTile(cell, tile);
        }
    map.tileLayers.push_back(std::move(ground));
    map.tileLayers.push_back(std::move(wall));
    ks::TiledObjectLayer markers{"Markers", true, {}, {}};
    for (int r = 0; r < map.height; ++r)
        for (int c = 0; c < map.width; ++c) {
            const char ch = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
            if (ch != 'P' && ch != 'E' && ch != 'F') continue;
            ks::Marker m;
            m.id = static_cast<int>(markers.markers.size()) + 1;
            m.type = ch == 'P' ? "SpawnPlayer" : "EnemyCreator";
            m.name = std::string(1, ch);
            m.position = {static_cast<float>(c) + 0.5f, static_cast<float>(map.height - 1 - r) + 0.5f};
            m.properties.Set("rangeToActiveSpawn", ks::PropertyValue::Float(2.0f));
            markers.markers.push_back(m);
        }
    map.objectLayers.push_back(std::move(markers));
    return map;
}

TEST(LevelCheck, ReportsAMarkerBehindAWallAndOneOffTheWayUp) {
    const std::vector<std::string> problems = LevelCheck::Check(Fixture({
        "..E......",
        "#########",
        ".........",
        "........F",
        "....P....",
    }));
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("\"E\""), std::string::npos);
    EXPECT_NE(problems[0].find("cannot be reached"), std::string::npos);
    EXPECT_NE(problems[1].find("\"F\""), std::string::npos);
    EXPECT_NE(problems[1].find("beyond its range"), std::string::npos);
}

TEST(LevelCheck, SoundFixturePasses) {
    EXPECT_TRUE(LevelCheck::Check(Fixture({"....E....", "##.####.#", ".........", "....P...."})).empty());
}

TEST(LevelCheck, MissingSpawnIsReported) {
    const auto problems = LevelCheck::Check(Fixture({"..E..", "....."}));
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].find("SpawnPlayer"), std::string::npos);
}

}  // namespace
