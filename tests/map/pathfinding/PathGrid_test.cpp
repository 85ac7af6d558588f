/*
 * Checks the blocked-cell grid under the path search: how its bounds grow, shrink and refuse bad
 * input, how world points map to cells, and that copies are independent. Bounds are half-open, so
 * a cell at x needs an upper bound of x + 1, which is what makes the ends of the int range
 * special. Refused calls are followed by checks that the bounds and cells held before are still
 * there.
 */
#include "map/pathfinding/PathGrid.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "map/pathfinding/AStar.h"
#include "map/pathfinding/TilemapExtensions.h"

namespace Toolbox {
namespace {

// One layer, z = 0, with x1 and y1 exclusive.
constexpr CellBounds Box(int x0, int y0, int x1, int y1) {
    return {{x0, y0, 0}, {x1, y1, 1}};
}

TEST(PathGridBounds, GrowLikeATileMapAndShrinkOnlyOnCompress) {
    PathGrid grid;
    EXPECT_TRUE(grid.GetCellBounds().IsEmpty());
    // IsCellEmpty is true only for a free cell inside the bounds, so a grid without bounds has no
    // empty cells.
    EXPECT_FALSE(TilemapExtensions::IsCellEmpty(grid, {0, 0, 0}));
    ASSERT_TRUE(grid.SetBlocked({2, 3, 0}));
    ASSERT_TRUE(grid.SetBlocked({-1, 7, 0}));
    // Cells (2, 3) and (-1, 7) span x from -1 to 2 and y from 3 to 7; the upper bounds are one
    // more.
    EXPECT_EQ(grid.GetCellBounds(), Box(-1, 3, 3, 8));
    EXPECT_TRUE(TilemapExtensions::IsCellEmpty(grid, {0, 5, 0}));
    EXPECT_FALSE(TilemapExtensions::IsCellEmpty(grid, {2, 3, 0}));
    EXPECT_FALSE(TilemapExtensions::IsCellEmpty(grid, {3, 5, 0}));

    // Clearing the outermost cell leaves the bounds as they are. Only CompressBounds pulls them in
    // to the cell that remains.
    grid.ClearBlocked({-1, 7, 0});
    EXPECT_EQ(grid.GetCellBounds(), Box(-1, 3, 3, 8));
    EXPECT_TRUE(grid.HasTile({2, 3, 0}));
    grid.CompressBounds();
    EXPECT_EQ(grid.GetCellBounds(), Box(2, 3, 3, 4));
    EXPECT_TRUE(grid.HasTile({2, 3, 0}));
}

TEST(PathGridBounds, ExplicitBoundsDropCellsOutside) {
    PathGrid grid(Box(0, 0, 4, 4));
    grid.SetBlocked({3, 3, 0});
    grid.SetBlocked({1, 1, 0});
    ASSERT_TRUE(grid.SetCellBounds(Box(0, 0, 2, 2)));
    EXPECT_TRUE(grid.HasTile({1, 1, 0}));
    EXPECT_FALSE(grid.HasTile({3, 3, 0}));
    // Widening the bounds again does not bring back the cell that was cut off.
    ASSERT_TRUE(grid.SetCellBounds(Box(0, 0, 4, 4)));
    EXPECT_FALSE(grid.HasTile({3, 3, 0}));
    EXPECT_TRUE(grid.HasTile({1, 1, 0}));
}

TEST(PathGridBounds, RefusesBadInputAndKeepsWhatItHad) {
    PathGrid grid(Box(0, 0, 4, 4));
    grid.SetBlocked({1, 1, 0});
    // Refused in turn: a cell off the z = 0 layer, a cell too far away, bounds of 200000 x 200000
    // cells, and a cell width of 0, by which world points could not be divided.
    EXPECT_FALSE(grid.SetBlocked({1, 1, 1}));
    EXPECT_FALSE(grid.SetBlocked({2000000000, 0, 0}));
    EXPECT_FALSE(grid.SetCellBounds(Box(-100000, -100000, 100000, 100000)));
    EXPECT_FALSE(grid.SetLayout({}, {0.0f, 1.0f}));
    EXPECT_EQ(grid.GetCellBounds(), Box(0, 0, 4, 4));
    EXPECT_TRUE(grid.HasTile({1, 1, 0}));
}

// Cells at the ends of the int range: a level loaded with a huge height put cells there, and growing
// the bounds or the storage past them must neither overflow nor lose the cells already held.
TEST(PathGridBounds, CellsAtTheEndsOfTheIntRange) {
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    struct Case {
        const char* what;
        std::vector<Cell> cells;  // blocked in order; all but the last must be accepted
        bool lastAccepted;
        CellBounds bounds;  // expected afterwards
    };
    // A cell at kMax would need an upper bound of kMax + 1, which no int holds, so kMax - 1 is the
    // last usable column or row. The two far-apart cases fail for size instead: covering y from 0
    // to kMax - 1 takes 2147483647 cells even in a single column.
    const Case cases[] = {
        {"the last column has no far side", {{kMax, 0, 0}}, false, {}},
        {"the last row has no far side", {{0, kMax, 0}}, false, {}},
        {"a row next to the last after one far below",
         {{0, kMax - 3, 0}, {0, kMax - 1, 0}},
         true,
         Box(0, kMax - 3, 1, kMax)},
        {"the first column and row", {{kMin, kMin, 0}}, true, Box(kMin, kMin, kMin + 1, kMin + 1)},
        {"growing down to the first row", {{5, kMin + 2, 0}, {5, kMin, 0}}, true, Box(5, kMin, 6, kMin + 3)},
        {"growing left to the first column",
         {{kMin + 1, 0, 0}, {kMin, 0, 0}},
         true,
         Box(kMin, 0, kMin + 2, 1)},
        {"a far cell past the cell limit", {{0, 0, 0}, {0, kMax - 1, 0}}, false, Box(0, 0, 1, 1)},
        {"opposite ends of the range", {{kMin, 0, 0}, {kMax - 1, 0, 0}}, false, Box(kMin, 0, kMin + 1, 1)},
    };
    for (const Case& c : cases) {
        PathGrid grid;
        for (size_t i = 0; i + 1 < c.cells.size(); ++i) ASSERT_TRUE(grid.SetBlocked(c.cells[i])) << c.what;
        EXPECT_EQ(grid.SetBlocked(c.cells.back()), c.lastAccepted) << c.what;
        EXPECT_EQ(grid.GetCellBounds(), c.bounds) << c.what;
        for (size_t i = 0; i < c.cells.size(); ++i) {
            // Every cell but the last was asserted as accepted, so only the last can be absent.
            const bool held = i + 1 < c.cells.size() || c.lastAccepted;
            EXPECT_EQ(grid.HasTile(c.cells[i]), held) << c.what << ", cell " << i;
        }
    }
}

TEST(PathGridBounds, RefusesBoundsSpanningTheWholeIntRange) {
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    PathGrid grid(Box(0, 0, 2, 2));
    // Each side is 4294967295 long, too much for an int, and the product of two such sides exceeds
    // a signed 64-bit integer too.
    EXPECT_FALSE(grid.SetCellBounds(Box(kMin, kMin, kMax, kMax)));
    EXPECT_FALSE(grid.SetCellBounds(Box(kMin, 0, kMax, 1)));
    EXPECT_EQ(grid.GetCellBounds(), Box(0, 0, 2, 2));
}

TEST(PathGridLayout, WorldAndCellConversions) {
    PathGrid grid;
    ASSERT_TRUE(grid.SetLayout({-2.0f, 1.0f, 0.5f}, {0.5f, 0.5f}));
    EXPECT_EQ(grid.WorldToCell({-2.0f, 1.0f, 9.0f}), (Cell{0, 0, 0}));
    // Points just below the origin belong to cell -1: the offset -0.01 / 0.5 = -0.02 is rounded
    // down, where truncation would give 0.
    EXPECT_EQ(grid.WorldToCell({-2.01f, 0.99f, 0.0f}), (Cell{-1, -1, 0}));
    EXPECT_EQ(grid.WorldToCell({-0.75f, 2.2f, 0.0f}), (Cell{2, 2, 0}));
    // The centre is origin + (cell + 0.5) * size: x = -2 + 2.5 * 0.5 = -0.75 and y = 1 - 0.5 * 0.5
    // = 0.75.
    EXPECT_EQ(grid.GetCellCenterWorld({2, -1, 0}), (Point3{-0.75f, 0.75f, 0.5f}));
    // The stop point lands on a cell far outside any level instead of overflowing.
    EXPECT_EQ(grid.WorldToCell({1e30f, -1e30f, 0.0f}), (Cell{1000000000, -1000000000, 0}));
}

TEST(PathGridCopies, CopiesSearchTheirOwnCells) {
    PathGrid a(Box(0, 0, 5, 1));
    // Searching before the copy means that anything a search leaves in the grid is already there
    // when it is copied.
    ASSERT_TRUE(AStar::FindPathClosest(a, Cell{0, 0, 0}, Cell{4, 0, 0}).has_value());
    PathGrid b = a;
    // In a grid one row high, a single blocked cell cuts the route, so the copy has none while the
    // source still does.
    b.SetBlocked({2, 0, 0});
    EXPECT_FALSE(AStar::FindPathClosest(b, Cell{0, 0, 0}, Cell{4, 0, 0}).has_value());
    EXPECT_TRUE(AStar::FindPathClosest(a, Cell{0, 0, 0}, Cell{4, 0, 0}).has_value());
    a = b;
    EXPECT_FALSE(AStar::FindPathClosest(a, Cell{0, 0, 0}, Cell{4, 0, 0}).has_value());
}

}  // namespace
}  // namespace Toolbox
