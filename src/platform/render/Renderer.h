#pragma once
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"
#include "platform/render/RenderContext.h"
#include "platform/render/SortingLayers.h"

namespace ks {

// Base of everything the render system draws. Only active, enabled renderers are drawn; disabling one
// hides it, destroying it removes it.
class Renderer : public Behaviour {
public:
    // Sorting layer (SortingLayers), then order inside the layer; higher draws later (on top).
    int sortingLayer = SortingLayers::Default;
    int orderInLayer = 0;
    // Overrides the render system's sort axis for this renderer.
    std::optional<Vec2> sortAxis;

    // Adds this frame's commands to the context's list.
    virtual void CollectCommands(const RenderContext& ctx) = 0;

protected:
    // The depth of a sort point along the effective sort axis.
    float DepthOf(const RenderContext& ctx, Vec2 sortPoint) const {
        return Vec2::Dot(sortPoint, sortAxis.value_or(ctx.sortAxis));
    }
    // Appends a world-space command keyed by this renderer's layer, order and the depth of `sortPoint`.
    void PushWorld(const RenderContext& ctx, Vec2 sortPoint, DrawItem item) const {
        ctx.Push(DrawSpace::World, sortingLayer, orderInLayer, DepthOf(ctx, sortPoint), std::move(item));
    }
};

}  // namespace ks
