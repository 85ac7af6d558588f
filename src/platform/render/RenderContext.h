#pragma once
#include <cmath>

#include "platform/render/DrawList.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteSizes.h"
#include "platform/render/ViewTransform.h"

namespace ks {

// What a renderer is given while the frame's draw list is built.
struct RenderContext {
    DrawList& list;
    const ViewTransform& view;
    WorldRect visible;         // the world box the view shows, for culling
    SpriteSizes& sizes;        // natural sizes of sprites
    const SpriteAtlas& atlas;  // sprites that are rectangles of a sheet
    Vec2 sortAxis;             // depth = dot(sort point, axis) unless a renderer overrides the axis

    // Appends a command with this key; a non-finite depth (a broken position) sorts as 0 so that the
    // list's ordering stays well defined.
    void Push(DrawSpace space, int layer, int order, float depth, DrawItem item) const {
        if (!std::isfinite(depth)) depth = 0.0f;
        list.Add(DrawCommand{space, layer, order, depth, std::move(item)});
    }
};

}  // namespace ks
