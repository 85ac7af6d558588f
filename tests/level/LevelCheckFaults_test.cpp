#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/CatalogueLoader.h"
#include "data/catalogue/ContentReport.h"
#include "data/catalogue/DataShopController.h"
#include "level/LevelCheck.h"
#include "platform/tilemap/TiledMap.h"

namespace {

// A small level built in code: 12 wide and 24 tall (taller than the boss's 20-row arena), open
// ground with a closed wall across row `wallRow` (none when negative), the spawn near the bottom and
// one plain enemy just above it. Rows count from the top, as drawn.
class Level {
public:
    explicit Level(std::string path = "fixture.tmj", int wallRow = -1) {
        map_.path = std::move(path);
        map_.width = 12;
        map_.height = 24;
        ks::TiledTileLayer ground{"Ground", true, {}, ks::TileMap("Ground")};
        ks::TiledTileLayer wall{"Obstacle", true, {}, ks::TileMap("Obstacle")};
        ks::TiledTileLayer boxes{"Breakable", true, {}, ks::TileMap("Breakable")};
        for (int r = 0; r < map_.height; ++r)
            for (int c = 0; c < map_.width; ++c) {
                ground.tiles.SetTile(Cell(c, r), tile_);
                if (r == wallRow) wall.tiles.SetTile(Cell(c, r), tile_);
            }
        map_.tileLayers.push_back(std::move(ground));
        map_.tileLayers.push_back(std::move(wall));
        map_.tileLayers.push_back(std::move(boxes));
        map_.objectLayers.push_back({"Markers", true, {}, {}});
        Add("SpawnPlayer", "Spawn", 6, 22);
        Enemy("Guard", 6, 19);
    }

    // Adds a point marker at the cell's centre; returns it for its properties.
    ks::Marker& Add(const std::string& type, const std::string& name, int col, int row) {
        ks::Marker m;
        m.id = nextId_++;
        m.type = type;
        m.name = name;
        m.isPoint = true;
        m.position = Centre(col, row);
        Markers().push_back(m);
        return Markers().back();
    }

    ks::Marker& Enemy(const std::string& name, int col, int row, int id = 1002, float range = 7.0f) {
        ks::Marker& e = Add("EnemyCreator", name, col, row);
        e.properties.Set("idEnemy", ks::PropertyValue::Int(id));
        e.properties.Set("levelEnemy", ks::PropertyValue::Int(0));
        e.properties.Set("rangeToActiveSpawn", ks::PropertyValue::Float(range));
        return e;
    }

    ks::Marker& Boss(int index, int col, int row) {
        ks::Marker& b = Add("BossCreator", "Boss", col, row);
        b.properties.Set("indexBoss", ks::PropertyValue::Int(index));
        b.properties.Set("rangeToActiveSpawn", ks::PropertyValue::Float(4.0f));
        return b;
    }

    // A patrol on a polyline through the given cells (none: a patrol that names no path).
    void Patrol(int col, int row, const std::vector<std::pair<int, int>>& route) {
        int pathId = 0;
        if (!route.empty()) {
            ks::Marker& line = Add("", "Route", route[0].first, route[0].second);
            line.isPoint = false;
            for (auto [c, r] : route) line.points.push_back(Centre(c, r));
            pathId = line.id;
        }
        ks::Marker& e = Enemy("Patrol", col, row);
        e.properties.Set("moveType", ks::PropertyValue::String("FollowPath"));
        if (pathId) e.properties.Set("path", ks::PropertyValue::Object(pathId));
    }

    void Pad(const std::string& name, int col, int row, int destination) {
        Add("Teleporter", name, col, row)
            .properties.Set("Destination", ks::PropertyValue::Object(destination));
    }

    void Box(int col, int row) { map_.tileLayers[2].tiles.SetTile(Cell(col, row), tile_); }

    // Walls all round the cell: open ground no walk reaches.
    void Pocket(int col, int row) {
        for (int dc = -1; dc <= 1; ++dc)
            for (int dr = -1; dr <= 1; ++dr)
                if (dc || dr) map_.tileLayers[1].tiles.SetTile(Cell(col + dc, row + dr), tile_);
    }

    // The tutorial's set: "Tut2" on a barrel in the first view, "PointToMove" up the map, the guard
    // above the spawn beyond the pistol's reach and a second beyond reach of "PointToMove".
    void Tutorial(bool tut2 = true, bool barrel = true, bool pointToMove = true, bool firstGuard = true,
                  bool secondGuard = true) {
        map_.properties.Set("isTutorial", ks::PropertyValue::Bool(true));
        Markers().erase(Markers().begin() + 1);  // the plain enemy beside the spawn
        if (tut2) Add("TutorialMarker", "Tut2", 9, 21);
        if (barrel) Box(9, 21);
        if (pointToMove) Add("TutorialMarker", "PointToMove", 6, 12);
        if (firstGuard) Enemy("First", 6, 16);   // 6 above the spawn: in range 7, beyond reach 5
        if (secondGuard) Enemy("Second", 6, 6);  // 6 above PointToMove
    }

    ks::TiledMap& map() { return map_; }

private:
    ks::Cell Cell(int col, int row) const { return {col, map_.height - 1 - row}; }
    ks::Vec2 Centre(int col, int row) const {
        return {static_cast<float>(col) + 0.5f, static_cast<float>(map_.height - 1 - row) + 0.5f};
    }
    std::vector<ks::Marker>& Markers() { return map_.objectLayers[0].markers; }

    ks::TiledMap map_;
    std::shared_ptr<ks::Tile> tile_ = std::make_shared<ks::Tile>("t");
    int nextId_ = 1;
};

const DataShopController& Catalogue() {
    static DataShopController shop = [] {
        DataShopController s;
        ContentReport report;
        EXPECT_TRUE(CatalogueLoader::Load(std::string(KS_SOURCE_DIR) + "/assets/catalogue", s, report))
            << report.ToText();
        return s;
    }();
    return shop;
}

struct Fault {
    const char* name;
    std::function<void(Level&)> make;
    // Each must appear in some problem; none at all for a sound level.
    std::vector<const char*> problems;
    const char* path = "fixture.tmj";
    int wallRow = -1;
};

// One row per fault the check refuses, each beside the sound level it breaks; every problem names
// the file and the marker.
TEST(LevelCheckFaults, EachFaultIsRefusedNamingFileAndMarker) {
    const Fault faults[] = {
        {"sound level", [](Level&) {}, {}},
        // A boss outside the arena would be killed by the arena's window and the level won for free.
        {"boss in the arena", [](Level& l) { l.Boss(1, 6, 8); }, {}},
        {"boss below the arena", [](Level& l) { l.Boss(1, 6, 21); }, {"\"Boss\"", "outside the final arena"}},
        {"dashing boss near the top", [](Level& l) { l.Boss(0, 6, 2); }, {}},
        {"dashing boss too low for its dash",
         [](Level& l) { l.Boss(0, 6, 9); },
         {"\"Boss\"", "its dash needs"}},
        // An enemy a walk up can pass out of its range never spawns: the level cannot be won.
        {"enemy by the wall, in range of the whole row",
         [](Level& l) { l.Enemy("Flank", 1, 12, 1002, 11.0f); },
         {}},
        {"enemy by the wall, passed on the far side",
         [](Level& l) { l.Enemy("Flank", 1, 12, 1002, 6.0f); },
         {"\"Flank\"", "can be walked past"}},
        // Teleporters: without a destination, paired with itself; the walk goes through a pair.
        {"pad paired with itself",
         [](Level& l) { l.Pad("Lonely", 4, 20, 3); },
         {"\"Lonely\"", "paired with itself"}},
        {"pad leading to no object",
         [](Level& l) { l.Pad("Lost", 4, 20, 99); },
         {"\"Lost\"", "no Destination"}},
        {"a closed wall crossed by a pair",
         [](Level& l) {
             l.Pad("Here", 4, 20, 4);
             l.Pad("There", 4, 2, 3);
             l.Enemy("Beyond", 6, 4);
         },
         {},
         "fixture.tmj",
         10},
        // Patrols: no path, one point, points on both sides of a wall with no way round.
        {"patrol with a route",
         [](Level& l) {
             l.Patrol(6, 15, {{3, 15}, {9, 15}});
         },
         {}},
        {"patrol without a path", [](Level& l) { l.Patrol(6, 15, {}); }, {"\"Patrol\"", "names no path"}},
        {"patrol of one point",
         [](Level& l) {
             l.Patrol(6, 15, {{6, 15}});
         },
         {"\"Patrol\"", "path of 1 point"}},
        {"patrol to a walled-in point",
         [](Level& l) {
             l.Pocket(9, 15);
             l.Patrol(6, 15, {{4, 15}, {9, 15}});
         },
         {"\"Patrol\"", "cannot be walked to from its first point"}},
        // The first level is the tutorial: its markers, its barrel and its two guards.
        {"the tutorial's set", [](Level& l) { l.Tutorial(); }, {}, "levels/level_0.tmj"},
        {"first level not marked", [](Level&) {}, {"must be marked isTutorial"}, "levels/level_0.tmj"},
        {"no Tut2",
         [](Level& l) { l.Tutorial(false); },
         {"needs a TutorialMarker \"Tut2\""},
         "levels/level_0.tmj"},
        {"Tut2 without its barrel",
         [](Level& l) { l.Tutorial(true, false); },
         {"\"Tut2\"", "no breakable box"},
         "levels/level_0.tmj"},
        {"no PointToMove",
         [](Level& l) { l.Tutorial(true, true, false); },
         {"needs a TutorialMarker \"PointToMove\""},
         "levels/level_0.tmj"},
        {"no guard at the start",
         [](Level& l) { l.Tutorial(true, true, true, false); },
         {"beyond the starting gun's reach"},
         "levels/level_0.tmj"},
        {"guard at the start within reach",
         [](Level& l) {
             l.Tutorial(true, true, true, false);
             l.Enemy("Close", 6, 19);
         },
         {"beyond the starting gun's reach"},
         "levels/level_0.tmj"},
        {"no guard by PointToMove",
         [](Level& l) { l.Tutorial(true, true, true, true, false); },
         {"\"PointToMove\"", "needs a second enemy"},
         "levels/level_0.tmj"},
        // Catalogue ranges.
        {"no such enemy", [](Level& l) { l.Enemy("Odd", 3, 18, 999); }, {"\"Odd\"", "idEnemy 999"}},
        {"enemy level past the last",
         [](Level& l) { l.Enemy("Strong", 3, 18).properties.Set("levelEnemy", ks::PropertyValue::Int(10)); },
         {"\"Strong\"", "levelEnemy 10"}},
        {"no such boss", [](Level& l) { l.Boss(5, 6, 2); }, {"\"Boss\"", "indexBoss 5"}},
        {"ninja with a skill",
         [](Level& l) {
             l.Enemy("Ninja", 3, 18, 1013).properties.Set("Skill_ninja", ks::PropertyValue::Int(3));
         },
         {}},
        {"ninja skill out of range",
         [](Level& l) {
             l.Enemy("Ninja", 3, 18, 1013).properties.Set("Skill_ninja", ks::PropertyValue::Int(7));
         },
         {"\"Ninja\"", "Skill_ninja 7"}},
        {"skill on a scout",
         [](Level& l) {
             l.Enemy("Scout", 3, 18, 1002).properties.Set("Skill_ninja", ks::PropertyValue::Int(1));
         },
         {"\"Scout\"", "which is no ninja"}},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        Level level(f.path, f.wallRow);
        f.make(level);
        const std::vector<std::string> problems = LevelCheck::Check(level.map(), Catalogue());
        if (f.problems.empty()) {
            for (const std::string& p : problems) ADD_FAILURE() << p;
            continue;
        }
        for (const char* wanted : f.problems) {
            bool found = false;
            for (const std::string& p : problems)
                found = found || (p.find(wanted) != std::string::npos && p.starts_with(f.path));
            EXPECT_TRUE(found) << "no problem with \"" << wanted << "\" naming " << f.path << "; got "
                               << ::testing::PrintToString(problems);
        }
    }
}

}  // namespace
