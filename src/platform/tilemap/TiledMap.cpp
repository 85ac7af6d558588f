/*
 * Looks up layers and markers of a loaded map by scanning its vectors from the front, so the first
 * match wins. The pointers returned lead into those vectors and hold only while the map lives and
 * its layers and markers are neither added to nor removed.
 */
#include "platform/tilemap/TiledMap.h"

namespace ks {

TileMap* TiledMap::FindTileMap(std::string_view name) {
    for (auto& layer : tileLayers) {
        if (layer.name == name) return &layer.tiles;
    }
    return nullptr;
}

const TileMap* TiledMap::FindTileMap(std::string_view name) const {
    // The cast only reuses the other overload, which changes nothing.
    return const_cast<TiledMap*>(this)->FindTileMap(name);
}

const TiledObjectLayer* TiledMap::FindObjectLayer(std::string_view name) const {
    for (const auto& layer : objectLayers) {
        if (layer.name == name) return &layer;
    }
    return nullptr;
}

std::vector<const Marker*> TiledMap::GetMarkers() const {
    std::vector<const Marker*> out;
    for (const auto& layer : objectLayers) {
        for (const auto& m : layer.markers) out.push_back(&m);
    }
    return out;
}

std::vector<const Marker*> TiledMap::FindMarkers(std::string_view type) const {
    std::vector<const Marker*> out;
    for (const auto& layer : objectLayers) {
        for (const auto& m : layer.markers) {
            if (m.type == type) out.push_back(&m);
        }
    }
    return out;
}

}  // namespace ks
