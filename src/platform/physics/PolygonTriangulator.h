#pragma once
#include <string>
#include <vector>

#include "platform/core/Vec2.h"

namespace ks {

// Cuts a simple polygon outline into convex pieces of at most kMaxPieceVertices counter-clockwise
// vertices: a small convex outline stays whole, anything else becomes triangles (ear clipping).
class PolygonTriangulator {
public:
    static constexpr int kMaxPieceVertices = 8;

    // Fills `pieces` and returns true, or returns false with the reason in `error` (pieces cleared).
    static bool Split(const std::vector<Vec2>& outline, std::vector<std::vector<Vec2>>& pieces,
                      std::string& error);

private:
    static std::vector<Vec2> Clean(const std::vector<Vec2>& outline);
    static bool IsSimple(const std::vector<Vec2>& poly);
    static bool IsConvex(const std::vector<Vec2>& poly);
    static bool ClipEars(std::vector<Vec2> poly, std::vector<std::vector<Vec2>>& pieces);
};

}  // namespace ks
