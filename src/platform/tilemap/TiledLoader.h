#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/tilemap/TiledMap.h"

namespace ks {

// The outcome of loading a map: the map, or a message naming the file and the field at fault,
// such as "level_3.tmj: layers[2].data: gid 912 out of range at column 4, row 7".
struct TiledLoadResult {
    std::optional<TiledMap> map;
    std::string error;

    // True when the map was loaded.
    bool Ok() const { return map.has_value(); }
};

// Loads levels saved by the map editor in its JSON format: a .tmj map and the .tsj tilesets it
// names (tilesets embedded in the map work too). Supported: orthogonal finite maps; tile layers with
// CSV-array data or uncompressed base64 data; object layers; layer groups (flattened, in order);
// image layers are skipped. Flip flags on tile ids are dropped. Layer names must be unique among
// the tile layers and among the object layers. Coordinates are converted as described in
// TiledMap.h. Any malformed or unreadable file gives an error result; nothing is thrown.
class TiledLoader {
public:
    // Reads a whole file into `contents`; false when it cannot be read.
    using ReadFileFn = std::function<bool(const std::string& path, std::string& contents)>;

    // A loader reading from the file system.
    TiledLoader();
    // A loader reading through `readFile` (asset archives, tests).
    explicit TiledLoader(ReadFileFn readFile);

    // Keeps every tileset and image a map names inside `folder` (a path that leads out of it is an
    // error naming the file and field). Without it the folder is the one holding the map's folder,
    // as the assets folder holds levels/ and tiles/. Paths are compared after resolving "." and "..".
    void SetRoot(std::string folder) { root_ = std::move(folder); }

    // Loads the map at `path`; tileset and image paths are taken relative to the file that names them.
    TiledLoadResult Load(const std::string& path) const;

    // Reads a file from the file system; the default file reader.
    static bool ReadFromDisk(const std::string& path, std::string& contents);

private:
    ReadFileFn readFile_;
    std::string root_;
};

}  // namespace ks
