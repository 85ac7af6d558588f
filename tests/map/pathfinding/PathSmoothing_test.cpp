#include "map/pathfinding/PathSmoothing.h"

#include <gtest/gtest.h>

namespace Toolbox {
namespace {

void ExpectNear(const std::vector<Point3>& got, const std::vector<Point3>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(got[i].x, want[i].x, 1e-5f);
        EXPECT_NEAR(got[i].y, want[i].y, 1e-5f);
        EXPECT_NEAR(got[i].z, want[i].z, 1e-5f);
    }
}

TEST(SmoothSimple, TwoPointsResampleAndRelaxOnTheSegment) {
    // Resampled at 0, 0.5, 1.0 and the end 1.2; two passes move the middle ones to 0.48125, 0.8875.
    ExpectNear(PathSmoothing::SmoothSimple({{0, 0, 0}, {1.2f, 0, 0}}),
               {{0, 0, 0}, {0.48125f, 0, 0}, {0.8875f, 0, 0}, {1.2f, 0, 0}});
}

TEST(SmoothSimple, OffsetCarriesOverCornersAndPassesUseOldValues) {
    // Resampled: (0,0) (0.5,0) (1,0) | (1.2,0.3) (1.2,0.8) | (1.2,1); each pass reads the values from
    // before it, so moving a point does not feed into its right-hand neighbour in the same pass.
    ExpectNear(PathSmoothing::SmoothSimple({{0, 0, 0}, {1.2f, 0, 0}, {1.2f, 1.0f, 0}}),
               {{0, 0, 0},
                {0.48125f, 0.01875f, 0},
                {0.875f, 0.125f, 0},
                {1.10625f, 0.375f, 0},
                {1.1875f, 0.7f, 0},
                {1.2f, 1.0f, 0}});
}

TEST(SmoothSimple, ShortAndDegenerateRoutes) {
    EXPECT_TRUE(PathSmoothing::SmoothSimple({}).empty());
    const std::vector<Point3> one = {{3, 4, 5}};
    EXPECT_EQ(PathSmoothing::SmoothSimple(one), one);
    // A repeated point adds a zero-length segment, which must not divide by zero.
    ExpectNear(PathSmoothing::SmoothSimple({{0, 0, 0}, {0, 0, 0}, {1.0f, 0, 0}}),
               {{0, 0, 0}, {0.5f, 0, 0}, {1.0f, 0, 0}});
}

}  // namespace
}  // namespace Toolbox
