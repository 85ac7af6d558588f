#pragma once
#include "platform/core/Color.h"
#include "platform/render/Renderer.h"

namespace ks {

class TileMap;

// Draws the tiles of a tile map by their sprite names, each image filling its cell. Only the cells
// inside the view are visited, so tall maps cost what the screen shows. The map is offset by the
// object's position. Disable the component to hide the map; destroy it to remove it.
class TileMapRenderer : public Renderer {
public:
    TileMapRenderer() { sortingLayer = SortingLayers::Ground; }

    // The map to draw (not owned; it must outlive this renderer or be replaced with null first).
    void SetTileMap(const TileMap* map) { map_ = map; }
    const TileMap* tileMap() const { return map_; }
    // Tint of every tile.
    Color color = Color::White();

    void CollectCommands(const RenderContext& ctx) override;

private:
    const TileMap* map_ = nullptr;
};

}  // namespace ks
