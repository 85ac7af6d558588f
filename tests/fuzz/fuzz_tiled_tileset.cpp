// Fuzz target: a tileset file. The input is the .tsj text, named by a small fixed map that uses its
// first tiles on a tile layer and as a tile object, so the tiles read are also looked up.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/tilemap/TiledLoader.h"

namespace {

const char* const kMap = R"({
  "type": "map", "orientation": "orthogonal", "infinite": false,
  "width": 3, "height": 2, "tilewidth": 16, "tileheight": 16,
  "tilesets": [{"firstgid": 1, "source": "../tiles/fuzz.tsj"}],
  "layers": [
    {"type": "tilelayer", "name": "Ground", "width": 3, "height": 2, "data": [1, 2, 3, 0, 0, 1]},
    {"type": "objectgroup", "name": "Logic",
     "objects": [{"id": 1, "gid": 1, "x": 16, "y": 32, "width": 16, "height": 16}]}
  ]
})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    ks::TiledLoader loader([&](const std::string& path, std::string& out) {
        if (path == "levels/fuzz.tmj")
            out = kMap;
        else if (path == "tiles/fuzz.tsj")
            out = input;
        else
            return false;
        return true;
    });
    ks::TiledLoadResult result = loader.Load("levels/fuzz.tmj");
    if (!result.Ok()) return 0;
    for (const ks::TiledTileLayer& layer : result.map->tileLayers) {
        for (ks::Cell c : layer.tiles.GetUsedCells()) layer.tiles.GetSprite(c);
    }
    return 0;
}
