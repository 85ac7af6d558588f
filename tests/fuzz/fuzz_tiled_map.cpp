// Fuzz target: a level map file. The input is the .tmj text; the tilesets it names are the game's
// own, served from memory, so that the map reader and the grid fed from it are what is exercised.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "FuzzFiles.h"
#include "map/pathfinding/AStar.h"
#include "map/pathfinding/PathGrid.h"
#include "platform/tilemap/TiledLoader.h"

namespace {

const std::map<std::string, std::string>& TileSets() {
    static const auto files = ks::fuzz::ReadAssets("tiles", ".tsj");
    return files;
}

// Fills a path grid from the tile layers above the floor (the first layer), as the level blocks its
// obstacles, and on a small map runs one search between the first and the last free cell. The goal
// is free on purpose: the search for a substitute of a blocked goal widens ring by ring with repeats
// by design, which a grid with no free cell near the goal makes explode; that is not a loader fault.
void FeedPathGrid(const ks::TiledMap& map) {
    Toolbox::PathGrid grid;
    for (size_t i = 1; i < map.tileLayers.size(); ++i) {
        for (ks::Cell c : map.tileLayers[i].tiles.GetUsedCells()) grid.SetBlocked({c.x, c.y, 0});
    }
    const Toolbox::CellBounds& b = grid.GetCellBounds();
    if (b.IsEmpty() || static_cast<int64_t>(b.max.x - b.min.x) * (b.max.y - b.min.y) > 4096) return;
    std::optional<Toolbox::Cell> first, last;
    for (int y = b.min.y; y < b.max.y; ++y) {
        for (int x = b.min.x; x < b.max.x; ++x) {
            if (grid.HasTile({x, y, 0})) continue;
            if (!first) first = Toolbox::Cell{x, y, 0};
            last = Toolbox::Cell{x, y, 0};
        }
    }
    if (first) Toolbox::AStar::FindPathClosest(grid, *first, *last);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    ks::TiledLoader loader([&](const std::string& path, std::string& out) {
        if (path == "levels/fuzz.tmj") {
            out = input;
            return true;
        }
        auto it = TileSets().find(path);
        if (it == TileSets().end()) return false;
        out = it->second;
        return true;
    });
    ks::TiledLoadResult result = loader.Load("levels/fuzz.tmj");
    if (!result.Ok()) return 0;
    result.map->GetMarkers();
    FeedPathGrid(*result.map);
    return 0;
}
