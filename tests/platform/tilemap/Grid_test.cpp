/*
 * Checks the conversion between world positions and cells, first on a default grid and then on one
 * with its own cell size and origin. Positions are floored, so negative ones go to the lower cell,
 * and values beyond int are clamped.
 */
#include "platform/tilemap/Grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ks {
namespace {

struct WorldToCellCase {
    Vec2 world;
    Cell cell;
};

class GridWorldToCell : public ::testing::TestWithParam<WorldToCellCase> {};

TEST_P(GridWorldToCell, FloorsEachCoordinate) {
    const WorldToCellCase& c = GetParam();
    EXPECT_EQ(Grid{}.WorldToCell(c.world), c.cell) << "at (" << c.world.x << ", " << c.world.y << ")";
}

// Casting a float outside int's range is undefined in C++, so huge and infinite inputs must be
// clamped first, and NaN must give 0.
INSTANTIATE_TEST_SUITE_P(
    Points, GridWorldToCell,
    ::testing::Values(WorldToCellCase{{0.0f, 0.0f}, {0, 0}}, WorldToCellCase{{0.99f, 0.01f}, {0, 0}},
                      WorldToCellCase{{1.0f, 2.0f}, {1, 2}},        // an edge belongs to the cell above/right
                      WorldToCellCase{{-0.0f, -0.0f}, {0, 0}},      // negative zero is still cell 0
                      WorldToCellCase{{-0.01f, -0.99f}, {-1, -1}},  // truncation would give 0 here
                      WorldToCellCase{{-1.0f, -1.5f}, {-1, -2}}, WorldToCellCase{{-2.5f, 3.75f}, {-3, 3}},
                      WorldToCellCase{{99999.0f, 99999.0f}, {99999, 99999}},  // the "nowhere" touch point
                      WorldToCellCase{{1e20f, -1e20f},
                                      {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}},
                      WorldToCellCase{{std::nanf(""), INFINITY}, {0, std::numeric_limits<int>::max()}}));

// A centre is the cell's corner plus half a cell: -3 + 0.5 = -2.5.
TEST(Grid, CellCentreAndCornerRoundTrip) {
    Grid grid;
    EXPECT_EQ(grid.GetCellCenterWorld({0, 0}), Vec2(0.5f, 0.5f));
    EXPECT_EQ(grid.GetCellCenterWorld({-3, 2}), Vec2(-2.5f, 2.5f));
    EXPECT_EQ(grid.CellToWorld({-3, 2}), Vec2(-3.0f, 2.0f));
    EXPECT_EQ(grid.WorldToCell(grid.GetCellCenterWorld({-7, 11})), Cell(-7, 11));
}

TEST(Grid, SizedAndOffsetCells) {
    Grid grid(0.5f, {10.0f, -1.0f});
    EXPECT_EQ(grid.WorldToCell({10.2f, -1.2f}), Cell(0, -1));
    EXPECT_EQ(grid.WorldToCell({9.9f, 0.0f}), Cell(-1, 2));
    EXPECT_EQ(grid.GetCellCenterWorld({1, 1}), Vec2(10.75f, -0.25f));
}

}  // namespace
}  // namespace ks
