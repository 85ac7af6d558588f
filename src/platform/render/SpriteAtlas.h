#pragma once
#include <string>
#include <unordered_map>

#include "platform/render/DrawCommand.h"

namespace ks {

class TileSet;

// Sprites that live inside a bigger image (a tileset sheet): name -> image file and pixel rectangle.
// Renderers draw such a name as the rectangle of its sheet; names not listed are image files of
// their own under the assets folder.
class SpriteAtlas {
public:
    struct Region {
        std::string image;  // a PNG file path, drawn as is
        PixelRect rect;
    };

    // Adds or replaces one region.
    void Add(const std::string& name, Region region) { regions_[name] = std::move(region); }
    // The region of a name, or null when it is not part of a sheet.
    const Region* Find(const std::string& name) const;
    // Adds every tile of a set that comes from a sheet rectangle, under the tile's sprite name; returns
    // how many were added. Tiles without a rectangle (whole images) are left to the assets folder.
    int AddTileSet(const TileSet& set);
    void Clear() { regions_.clear(); }
    size_t size() const { return regions_.size(); }

    // Points `q` at its sheet when its sprite is a region; a source rect already set is taken as
    // relative to the region.
    void Resolve(QuadCommand& q) const;

private:
    std::unordered_map<std::string, Region> regions_;
};

}  // namespace ks
