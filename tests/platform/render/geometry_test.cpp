/*
 * Checks the geometry helpers that turn polygons and lines into indexed triangles. Polygons are
 * judged by triangle count, winding and total area instead of exact indices, so the way a shape is
 * cut up may change freely. Line strips are checked by vertex count and by the corners of the
 * first quad.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/Tessellator.h"

namespace ks {
namespace {

float TrianglesArea(const std::vector<Vec2>& p, const std::vector<int>& idx) {
    float a = 0;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        // The cross product is twice the signed area and is positive for counter-clockwise
        // corners. Absolute values are summed, so overlapping triangles raise the total instead of
        // cancelling out.
        const float cross = Vec2::Cross(p[idx[i + 1]] - p[idx[i]], p[idx[i + 2]] - p[idx[i]]);
        EXPECT_GE(cross, -1e-6f) << "every triangle comes out counter-clockwise";
        a += std::fabs(cross) * 0.5f;
    }
    return a;
}

struct PolygonCase {
    const char* name;
    std::vector<Vec2> points;
    float area;
    size_t triangles;
};

class Triangulation : public ::testing::TestWithParam<PolygonCase> {};

// A simple polygon of n corners needs n - 2 triangles, so the six-cornered L gives 4. Input
// without any area must give no indices.
TEST_P(Triangulation, CoversThePolygonExactlyOnce) {
    const PolygonCase& c = GetParam();
    const auto idx = Tessellator::Triangulate(c.points);
    EXPECT_EQ(idx.size(), c.triangles * 3) << c.name;
    EXPECT_NEAR(TrianglesArea(c.points, idx), c.area, 1e-4f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Triangulation,
    ::testing::Values(PolygonCase{"square ccw", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 4, 2},
                      PolygonCase{"square cw", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, 4, 2},
                      // An L of three unit squares: a fan from the first corner would spill outside.
                      PolygonCase{"concave L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3, 4},
                      PolygonCase{"arrow", {{0, 0}, {2, 1}, {0, 2}, {1, 1}}, 1, 2},
                      PolygonCase{"too few points", {{0, 0}, {1, 1}}, 0, 0},
                      PolygonCase{"flat", {{0, 0}, {1, 0}, {2, 0}}, 0, 0}));

TEST(Tessellator, LineStripMakesOneQuadPerSegmentOfTheGivenWidth) {
    std::vector<Vec2> v;
    std::vector<int> idx;
    Tessellator::AppendLineStrip({{0, 0}, {4, 0}, {4, 0}, {4, 3}}, 0.5f, false, v, idx);
    ASSERT_EQ(v.size(), 8u) << "the zero-length middle segment is skipped";
    ASSERT_EQ(idx.size(), 12u);
    // The quad reaches half the width, 0.25, past both ends of its segment as well as to its
    // sides, so neighbouring quads overlap at a bend and leave no notch.
    EXPECT_EQ(v[0], (Vec2{-0.25f, 0.25f}));
    EXPECT_EQ(v[2], (Vec2{4.25f, -0.25f}));
    // The call appends to both vectors, so they are emptied to count the second strip alone.
    v.clear();
    idx.clear();
    Tessellator::AppendLineStrip({{0, 0}, {1, 0}, {1, 1}}, 0.1f, true, v, idx);
    EXPECT_EQ(v.size(), 12u) << "closed: the segment back to the start is added";
}

}  // namespace
}  // namespace ks
