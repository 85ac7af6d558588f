#pragma once
#include <vector>

#include "platform/core/Vec2.h"

namespace ks {

// Triangles for the shapes a draw list carries, so that a backend only has to draw triangles.
class Tessellator {
public:
    // Indices (three per triangle) into `polygon` covering a simple polygon of either winding, convex
    // or not. Fewer than three points, or a polygon with no area, gives none.
    static std::vector<int> Triangulate(const std::vector<Vec2>& polygon);

    // A quad of `width` along each segment of a line strip (`closed` adds the last-to-first segment).
    // Appends four vertices and six indices per segment; zero-length segments are skipped.
    static void AppendLineStrip(const std::vector<Vec2>& points, float width, bool closed,
                                std::vector<Vec2>& vertices, std::vector<int>& indices);
};

}  // namespace ks
