#pragma once
#include <memory>
#include <string>

#include "platform/tilemap/JsonField.h"
#include "platform/tilemap/TileSet.h"

namespace ks {

// Builds a TileSet from the editor's JSON tileset (an external .tsj file or one embedded in a map).
//
// Either one image sliced by tilewidth/tileheight/columns (with margin and spacing), whose tiles are
// named "<image file stem>_<id>", or an image collection whose tiles are named by their own image's
// file stem. A tile's string property "sprite" overrides the name. A tile's class picks its kind:
//   "RuleTile"  string property "oddSprite": the sprite of cells whose x + y is odd (required)
//   "ItemTile"  int property "kind": the item or box kind (required)
//   any other   a plain tile that keeps the class name
class TiledTileSetReader {
public:
    // Reads `root`; image paths are resolved against `folder` (the tileset file's folder) and must lie
    // inside `contentRoot`. Throws ContentError naming the file and field of the first problem.
    static std::shared_ptr<TileSet> Read(const JsonField& root, const std::string& folder,
                                         const std::string& contentRoot);
};

}  // namespace ks
