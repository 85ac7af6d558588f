#pragma once
#include "platform/core/Color.h"
#include "platform/render/Renderer.h"

namespace ks {

// The darkness of a night level: the whole view covered by a tint colour (its alpha the strength of
// the darkness), with every active Light2D of the scene cut into it.
class NightOverlay : public Renderer {
public:
    NightOverlay() { sortingLayer = SortingLayers::Night; }

    Color color{0.02f, 0.03f, 0.1f, 0.85f};

    void CollectCommands(const RenderContext& ctx) override;
};

}  // namespace ks
