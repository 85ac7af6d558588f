#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/Renderer.h"

namespace ks {

// Draws connected line segments through its points, in world space or in its object's local space.
class LineRenderer : public Renderer {
public:
    // Line width in world units (not scaled with the object).
    float width = 0.1f;
    Color color = Color::White();
    // True: points are world positions. False: they move, turn and scale with the object.
    bool useWorldSpace = true;
    // Joins the last point back to the first.
    bool loop = false;

    // Replaces every point.
    void SetPositions(std::vector<Vec2> points) { points_ = std::move(points); }
    // Sets point `index`; an index past the end grows the list (new points at the origin).
    void SetPosition(int index, Vec2 point);
    // The point count; shrinking drops points from the end, growing adds points at the origin.
    void SetPositionCount(int count);
    int positionCount() const { return static_cast<int>(points_.size()); }
    const std::vector<Vec2>& positions() const { return points_; }

    void CollectCommands(const RenderContext& ctx) override;

private:
    std::vector<Vec2> points_;
};

}  // namespace ks
