#pragma once
#include <functional>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteSizes.h"

namespace ks {

class Engine;
class TileSet;

// Steps the scene's particle systems once a frame and builds the frame's draw list from every active,
// enabled renderer of the scene, seen through the main camera. Other systems (the interface toolkit)
// add their own commands through command sources, which run after the world renderers; their commands
// land wherever their sorting layer puts them (SortingLayers::Ui and above draw after the world).
class RenderSystem : public EngineSystem {
public:
    using CommandSource = std::function<void(DrawList&)>;

    // Logical resolution of the game's portrait screen, in pixels.
    static constexpr float kLogicalWidth = 1080.0f;
    static constexpr float kLogicalHeight = 1920.0f;

    explicit RenderSystem(Engine& engine) : engine_(engine) {}

    // Depth of a renderer = dot(its sort point, this axis) for equal layer and order; lower depth draws
    // first. The default (0, -1) draws higher objects first, so nearer (lower) ones overlap them.
    Vec2 sortAxis{0.0f, -1.0f};

    // Builds and sorts the list for a viewport in logical pixels. Without a camera the view is centred
    // on the origin with the camera's default size.
    const DrawList& BuildDrawList(Vec2 viewportPixels = {kLogicalWidth, kLogicalHeight});
    // The list built last.
    const DrawList& drawList() const { return list_; }

    // Adds a source of extra commands called by each build; returns an id for RemoveCommandSource. A
    // source may add or remove sources; changes take effect from the next build.
    int AddCommandSource(CommandSource source);
    void RemoveCommandSource(int id);

    // Natural sprite sizes shared by the renderers.
    SpriteSizes& spriteSizes() { return sizes_; }
    // Sprites cut from sheets.
    SpriteAtlas& spriteAtlas() { return atlas_; }
    // Makes the tiles of a set drawable by their sprite names (sheet rectangles and their sizes).
    void RegisterTileSet(const TileSet& set);

    void Animate(float dt, float unscaledDt) override;

private:
    struct Source {
        int id;
        CommandSource fn;
    };
    Engine& engine_;
    DrawList list_;
    SpriteSizes sizes_;
    SpriteAtlas atlas_;
    std::vector<Source> sources_;
    int nextSourceId_ = 1;
};

}  // namespace ks
