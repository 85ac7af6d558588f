/*
 * Runs the level check on two kinds of input: the shipped maps, which must give no problems, and
 * small maps drawn as text, which must give exactly the expected ones. Fixture turns the drawing
 * into a tile map with walls, a spawn, enemies and teleporters, and the tests match parts of the
 * returned messages. Several tests compare problems by position, so the order in which the check
 * reports them matters here as well as their number.
 */
#include "level/LevelCheck.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/catalogue/CatalogueLoader.h"
#include "data/catalogue/ContentReport.h"
#include "data/catalogue/DataShopController.h"
#include "level/LevelBuilder.h"
#include "platform/tilemap/TiledLoader.h"

namespace {

const std::string kLevels = std::string(KS_SOURCE_DIR) + "/assets/levels";

// Every map in the folder passes the check with the catalogue's ranges, and the set is what the game
// promises: twenty levels or more, a boss of each kind once, night levels lit by lamps.
TEST(LevelCheck, EveryShippedLevelIsPlayableBottomToTop) {
    DataShopController shop;
    ContentReport report;
    ASSERT_TRUE(CatalogueLoader::Load(std::string(KS_SOURCE_DIR) + "/assets/catalogue", shop, report))
        << report.ToText();
    int count = 0;
    int litNights = 0;
    std::set<int> bosses;
    // Levels are numbered from 0 without gaps, so the first one that fails to load ends the loop
    // and the counter is then the number of levels. A broken map in the middle would also stop it
    // there, which the checks on the count below can reveal. The limit of 1000 just bounds the
    // loop.
    for (; count < 1000; ++count) {
        ks::TiledLoadResult r = ks::TiledLoader().Load(LevelBuilder::LevelPath(kLevels, count));
        if (!r.Ok()) break;
        for (const std::string& p : LevelCheck::Check(*r.map, shop)) ADD_FAILURE() << p;
        EXPECT_GT(r.map->height, 2 * r.map->width) << r.map->path << " should be tall";
        // Inserting into the set fails when the index is already there, so a boss repeated on any
        // level is reported with the map's path.
        for (const ks::Marker* b : r.map->FindMarkers("BossCreator"))
            EXPECT_TRUE(bosses.insert(b->properties.GetInt("indexBoss")).second)
                << r.map->path << ": a second boss of its kind";
        // A night map adds one if it has at least one lamp, however many it has.
        if (r.map->properties.GetBool("isNightMap"))
            litNights += r.map->FindMarkers("LightObjectCreator").empty() ? 0 : 1;
    }
    EXPECT_GE(count, 20);
    EXPECT_EQ(bosses, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_GE(litNights, 6) << "night levels with lamps";
    EXPECT_EQ(shop.GetStageCount(), count) << "one stage record per level";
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
            // Rows are drawn from the top but cells count up from the bottom. In a map of 5 rows,
            // row 0 becomes y = 4 and row 4 becomes y = 0.
            const ks::Cell cell{c, map.height - 1 - r};
            // Ground lies under walls too, so it is the tile on the obstacle layer that closes a
            // cell.
            ground.tiles.SetTile(cell, tile);
            if (rows[static_cast<size_t>(r)][static_cast<size_t>(c)] == '#') wall.tiles.SetTile(cell, tile);
        }
    map.tileLayers.push_back(std::move(ground));
    map.tileLayers.push_back(std::move(wall));
    ks::TiledObjectLayer markers{"Markers", true, {}, {}};
    for (int r = 0; r < map.height; ++r)
        for (int c = 0; c < map.width; ++c) {
            const char ch = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
            const bool pad = ch == 'A' || ch == 'B' || ch == 'C';
            if (ch != 'P' && ch != 'E' && ch != 'F' && !pad) continue;
            ks::Marker m;
            // Ids run from 1 in reading order, top row first, so they are unique and never 0.
            // Teleporters refer to their partners by them.
            m.id = static_cast<int>(markers.markers.size()) + 1;
            m.type = pad ? "Teleporter" : ch == 'P' ? "SpawnPlayer" : "EnemyCreator";
            m.name = std::string(1, ch);
            m.position = {static_cast<float>(c) + 0.5f, static_cast<float>(map.height - 1 - r) + 0.5f};
            // Every marker gets the same 2-unit range, whatever its type, and the drawings are
            // laid out around that distance.
            m.properties.Set("rangeToActiveSpawn", ks::PropertyValue::Float(2.0f));
            markers.markers.push_back(m);
        }
    // Teleporters: A and B lead to each other, C to an object that does not exist.
    auto idOf = [&markers](const char* name) {
        // Gives 999 when the drawing has no such pad. These maps hold a handful of markers, so no
        // object can have that id.
        for (const ks::Marker& m : markers.markers)
            if (m.name == name) return m.id;
        return 999;
    };
    // A second pass is needed because a pad can point to one further down the drawing, whose id is
    // not known until all the markers exist.
    for (ks::Marker& m : markers.markers) {
        if (m.type != "Teleporter") continue;
        const int to = m.name == "A" ? idOf("B") : m.name == "B" ? idOf("A") : 999;
        m.properties.Set("Destination", ks::PropertyValue::Object(to));
    }
    map.objectLayers.push_back(std::move(markers));
    return map;
}

TEST(LevelCheck, ReportsAMarkerBehindAWallAndOneOffTheWayUp) {
    // E sits above a wall with no gap. F is on the spawn's side but in the last column: a walk
    // straight up from P passes it 4 units away, twice its range, so the level could be left with
    // F never spawned.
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

// The enemy's 2-unit range covers the only door up, so no walk to the top passes it unspawned.
TEST(LevelCheck, SoundFixturePasses) {
    // The door's centre is 1 unit below the enemy, so whoever passes through it is inside the
    // range.
    EXPECT_TRUE(LevelCheck::Check(Fixture({"....E....", "####.####", ".........", "....P...."})).empty());
}

// A pair of teleporters links the ground under them; a pad leading nowhere is reported.
TEST(LevelCheck, TeleporterPairIsAWayThrough) {
    struct Row {
        const char* name;
        std::vector<std::string> rows;
        // Expected text in the order the check reports it. One entry is needed per problem, so a
        // text that applies to two pads is listed twice: in the last row C leads nowhere and A has
        // no B to pair with.
        std::vector<const char*> problems;
    };
    const Row rows[] = {
        {"through the wall by the pair",
         {"..E......", "..B......", "#########", "....A....", "....P...."},
         {}},
        {"pad on the far side only",
         {"..E......", "..B......", "#########", ".........", "....P...."},
         {"has no Destination", "cannot be reached"}},
        {"pad leading nowhere",
         {"..E......", "..C......", "#########", "....A....", "....P...."},
         {"has no Destination", "has no Destination", "cannot be reached"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<std::string> problems = LevelCheck::Check(Fixture(row.rows));
        // The sizes must agree before the loop indexes both lists together. A mismatch ends the
        // whole test, so later rows do not run.
        ASSERT_EQ(problems.size(), row.problems.size());
        for (size_t i = 0; i < problems.size(); ++i)
            EXPECT_NE(problems[i].find(row.problems[i]), std::string::npos) << problems[i];
    }
}

TEST(LevelCheck, MissingSpawnIsReported) {
    // The drawing has no P, so no spawn marker is made, and the check must name the missing spawn
    // in its first problem.
    const auto problems = LevelCheck::Check(Fixture({"..E..", "....."}));
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].find("SpawnPlayer"), std::string::npos);
}

}  // namespace
