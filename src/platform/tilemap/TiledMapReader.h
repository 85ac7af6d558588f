#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "platform/tilemap/JsonField.h"
#include "platform/tilemap/TiledLoader.h"

namespace ks {

// The work behind TiledLoader: reads one map file and the tilesets it names. Throws ContentError
// on the first problem; TiledLoader turns that into its error result.
class TiledMapReader {
public:
    // Reads files through `readFile`; files a map names must lie inside `root` ("" for the default
    // described in TiledLoader::SetRoot).
    TiledMapReader(const TiledLoader::ReadFileFn& readFile, std::string root);

    // The map at `path`.
    TiledMap Read(const std::string& path);

private:
    nlohmann::json ParseFile(const std::string& path, const JsonField* namedBy);
    void ReadHeader(const JsonField& root);
    void ReadTileSets(const JsonField& root);
    void ReadLayers(const JsonField& list);
    void ReadTileLayer(const JsonField& layer, std::string name);
    void ReadObjectLayer(const JsonField& layer, std::string name);
    std::vector<std::uint32_t> ReadGids(const JsonField& layer, std::size_t count);
    // The tile of a global id (flags already removed), or null when no tileset has it.
    std::shared_ptr<const Tile> FindTile(std::uint32_t gid) const;

    const TiledLoader::ReadFileFn& readFile_;
    std::string folder_;
    std::string root_;
    TiledMap map_;
    std::set<std::string> tileLayerNames_;
    std::set<std::string> objectLayerNames_;
};

}  // namespace ks
