#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/tilemap/JsonField.h"
#include "platform/tilemap/TiledMap.h"

namespace ks {

// What the object reader needs to know of its map: the pixel-to-world conversion (see TiledMap.h)
// and which tile ids exist, for tile objects.
struct TiledMapFrame {
    double tileWidth = 1;   // pixels per world unit along x
    double tileHeight = 1;  // pixels per world unit along y
    double mapHeight = 0;   // in tiles
    std::function<bool(std::uint32_t gid)> isKnownGid;

    // A pixel point of the editor as a world point.
    Vec2 ToWorld(double px, double py) const;
};

// Turns the objects of an object layer into markers.
class TiledObjectReader {
public:
    // Reads `layer.objects`; throws ContentError naming the file and field of the first problem.
    static std::vector<Marker> Read(const JsonField& layer, const std::string& layerName,
                                    const TiledMapFrame& frame);

    // The editor's flip and rotation flags, kept in a tile id's top four bits.
    static constexpr std::uint32_t kFlagBits = 0xF0000000u;
};

}  // namespace ks
