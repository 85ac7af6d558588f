/*
 * Pins the rules of the path search with small drawn maps, whose letters give both the obstacles
 * and the expected route. The map cases run through the fast search and the textbook one, which
 * must return the same cells. Later tests cover the world-space form, changes to a grid between
 * searches, and the parts a search rests on: substitute cells for a blocked goal, removal of cells
 * inside straight runs, the queue and the neighbour order.
 */
#include "map/pathfinding/AStar.h"

#include <gtest/gtest.h>

#include <ostream>

#include "AsciiMap.h"
#include "map/pathfinding/PriorityQueue.h"
#include "map/pathfinding/ReferenceAStar.h"

namespace Toolbox {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Cell and
// outside the unnamed one.
void PrintTo(const Cell& c, std::ostream* os) {
    *os << "(" << c.x << "," << c.y << "," << c.z << ")";
}

namespace {

using testing::AsciiMap;
using CellSearch = std::optional<std::vector<Cell>> (*)(const PathGrid&, Cell, Cell);

// The pointer type also selects the Cell overload of FindPathClosest; the bare name would be
// ambiguous with the world-space one.
struct Search {
    const char* name;
    CellSearch find;
};

// Every rule is pinned on both searches: the fast one must give exactly the textbook one's routes.
const Search kSearches[] = {
    {"fast", &AStar::FindPathClosest},
    {"reference", &ReferenceAStar::FindPathClosest},
};

// With `none` set, the cells drawn as the route are not compared. goalOverride replaces the drawn
// goal, which is how a goal outside the drawing is given.
struct MapCase {
    const char* what;
    std::vector<std::string> rows;
    bool none = false;
    std::optional<Cell> goalOverride = std::nullopt;
};

// In `aG` over `S#` the diagonal from (0, 0) to (1, 1) would cut the wall at (1, 0), so the route
// turns at (0, 1). In the tie case both orders of one straight and one diagonal step cost 1 + √2,
// and the one with the straight step first wins.
const MapCase kMapCases[] = {
    {"a straight corridor keeps only its ends", {"S........G"}},
    {"an L-shaped route keeps its corner", {"S...a", "####.", "####G"}},
    {"no diagonal step past a wall's corner", {"aG", "S#"}},
    {"equal priorities: the cell queued first is expanded first, and an equal cost does not re-route",
     {"..G", "Sa."}},
    {"a route bends round a wall", {"a.b..", ".#G#.", ".###.", "S...."}},
    {"a blocked goal next to free cells ends in the ring cell nearest the start",
     {".....", ".EX..", "S...."}},
    {"a goal deep in a wall block widens the ring; the first of two equally near cells wins",
     {"......", ".###..", ".#X#..", ".###..", "S.E..."}},
    {"a goal in a closed pocket has no route", {"S.#..", "..#G.", "..#.."}, true},
    {"a blocked goal whose ring lies in a closed pocket has no route", {"S.#...", "..#.X.", "..#..."}, true},
    {"a goal just outside the bounds ends at the edge cell beside it", {"S..E"}, false, Cell{4, 0, 0}},
    {"a goal far outside the bounds has no route", {"S..."}, true, Cell{99999, 99999, 0}},
    {"a start on a wall still steps off it", {".....", ".T..G", "....."}},
};

TEST(AStarMaps, RoutesMatchTheDrawnCells) {
    for (const MapCase& mc : kMapCases) {
        AsciiMap m = AsciiMap::Parse(mc.rows);
        const Cell goal = mc.goalOverride.value_or(m.goal);
        for (const Search& s : kSearches) {
            SCOPED_TRACE(std::string(s.name) + ": " + mc.what);
            const auto path = s.find(m.grid, m.start, goal);
            if (mc.none) {
                EXPECT_FALSE(path.has_value());
            } else {
                // Stops before an empty result is dereferenced below.
                ASSERT_TRUE(path.has_value());
                EXPECT_EQ(*path, m.expected);
            }
        }
    }
}

TEST(AStarMaps, StartAndGoalInOneCell) {
    AsciiMap m = AsciiMap::Parse({"S..", "..."});
    const Point3 p = m.grid.GetCellCenterWorld(m.start);
    // Moves of 0.3 from the centre stay within a cell of side 1, so both points share a cell
    // although they differ.
    const Point3 sameCell{p.x + 0.3f, p.y - 0.3f, 0.0f};
    EXPECT_FALSE(AStar::FindPathClosest(m.grid, p, sameCell).has_value());
    EXPECT_FALSE(ReferenceAStar::FindPathClosest(m.grid, p, sameCell).has_value());
    // The cell form answers with the one cell; only the world form treats it as "stay".
    EXPECT_EQ(AStar::FindPathClosest(m.grid, m.start, m.start), (std::vector<Cell>{m.start}));
}

TEST(AStarMaps, WorldFormGivesCellCentresOnTheGridsLayout) {
    AsciiMap m = AsciiMap::Parse({"S...a", "####.", "####G"});
    // Cells are 0.5 wide and 2 high from (10, -4). The start cell (0, 2) has its centre at x = 10
    // + 0.25 and y = -4 + 5 = 1, and the goal point (12.4, -3.5) falls in cell (4, 0). The z of
    // the results is the layout's 2, not the 5 added to the start.
    ASSERT_TRUE(m.grid.SetLayout({10.0f, -4.0f, 2.0f}, {0.5f, 2.0f}));
    const Point3 start = m.grid.GetCellCenterWorld(m.start) + Point3{0.2f, -0.7f, 5.0f};
    const auto path = AStar::FindPathClosest(m.grid, start, {12.4f, -3.5f, 0.0f});
    const std::vector<Point3> expected = {{10.25f, 1.0f, 2.0f}, {12.25f, 1.0f, 2.0f}, {12.25f, -3.0f, 2.0f}};
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, expected);
    EXPECT_FALSE(AStar::FindPathClosest(m.grid, start, {99999.0f, 99999.0f, 0.0f}).has_value());
}

TEST(AStarMaps, SearchFollowsGridChanges) {
    AsciiMap m = AsciiMap::Parse({".....", "S...G", "....."});
    ASSERT_EQ(AStar::FindPathClosest(m.grid, m.start, m.goal), (std::vector<Cell>{m.start, m.goal}));
    m.grid.SetBlocked({2, 1, 0});
    const auto around = AStar::FindPathClosest(m.grid, m.start, m.goal);
    ASSERT_TRUE(around.has_value());
    EXPECT_EQ(*around, *ReferenceAStar::FindPathClosest(m.grid, m.start, m.goal));
    // Together with (2, 1) these close the whole column x = 2, so no way across is left until the
    // middle cell is cleared.
    for (const Cell& c : {Cell{2, 0, 0}, Cell{2, 2, 0}}) m.grid.SetBlocked(c);
    EXPECT_FALSE(AStar::FindPathClosest(m.grid, m.start, m.goal).has_value());
    m.grid.ClearBlocked({2, 1, 0});
    EXPECT_EQ(AStar::FindPathClosest(m.grid, m.start, m.goal), (std::vector<Cell>{m.start, m.goal}));
}

// All cells next to the goal (2, 2) are walls, so the candidates lie two cells away: right, down,
// left, up. Cells (2, 0) and (0, 2) are equally near the start, and the earlier one is taken. With
// no candidates the goal itself comes back.
TEST(AStarOpenCells, RingCandidatesInOrderFound) {
    AsciiMap m = AsciiMap::Parse({"......", ".###..", ".#X#..", ".###..", "S....."});
    const std::vector<Cell> ring = {{4, 2, 0}, {2, 0, 0}, {0, 2, 0}, {2, 4, 0}};
    EXPECT_EQ(AStar::OpenCells(m.grid, m.start, m.goal), ring);
    EXPECT_EQ(ReferenceAStar::OpenCells(m.grid, m.start, m.goal), ring);
    EXPECT_EQ(AStar::ClosestCell(ring, m.start, m.goal), (Cell{2, 0, 0}));
    EXPECT_EQ(AStar::ClosestCell({}, m.start, m.goal), m.goal);
}

// Both cells are outside the 3 x 3 bounds, yet the start is accepted as the goal's substitute,
// giving a route of that single cell.
TEST(AStarOpenCells, StartOutsideTheBoundsCanBeTheSubstitute) {
    PathGrid grid(CellBounds{{0, 0, 0}, {3, 3, 1}});
    const Cell start{-1, 1, 0};
    const Cell goal{-2, 1, 0};
    EXPECT_EQ(AStar::OpenCells(grid, start, goal), (std::vector<Cell>{start}));
    EXPECT_EQ(ReferenceAStar::OpenCells(grid, start, goal), (std::vector<Cell>{start}));
    EXPECT_EQ(AStar::FindPathClosest(grid, start, goal), (std::vector<Cell>{start}));
}

// The second argument is the cell about to follow and is not appended. From (0, 0) and (1, 0)
// towards (3, 0) the direction is unchanged, so (1, 0) goes; towards (2, 1) it is a corner and
// stays. A single cell has no direction yet and is kept.
TEST(AStarRemoveDuplicates, DropsOnlyCellsInsideAStraightRun) {
    std::vector<Cell> path = {{0, 0, 0}, {1, 0, 0}};
    AStar::RemoveDuplicates(path, {3, 0, 0});
    EXPECT_EQ(path, (std::vector<Cell>{{0, 0, 0}}));
    path = {{0, 0, 0}, {1, 0, 0}};
    AStar::RemoveDuplicates(path, {2, 1, 0});
    EXPECT_EQ(path, (std::vector<Cell>{{0, 0, 0}, {1, 0, 0}}));
    path = {{5, 5, 0}};
    AStar::RemoveDuplicates(path, {6, 5, 0});
    EXPECT_EQ(path, (std::vector<Cell>{{5, 5, 0}}));
}

TEST(PriorityQueueTest, LowestFirstAndEarliestAmongEqual) {
    PriorityQueue<Cell> q;
    q.Enqueue({1, 0, 0}, 2.0f);
    q.Enqueue({2, 0, 0}, 1.0f);
    q.Enqueue({3, 0, 0}, 1.0f);
    q.Enqueue({4, 0, 0}, 0.5f);
    EXPECT_EQ(q.Dequeue(), (Cell{4, 0, 0}));
    EXPECT_EQ(q.Dequeue(), (Cell{2, 0, 0}));
    EXPECT_EQ(q.Dequeue(), (Cell{3, 0, 0}));
    EXPECT_EQ(q.Dequeue(), (Cell{1, 0, 0}));
    // Taking from an empty queue yields a default Cell and leaves the count at 0.
    EXPECT_EQ(q.Dequeue(), (Cell{}));
    EXPECT_EQ(q.Count(), 0);
}

// Straight steps come first (down, left, up), then the diagonals. The wall at (2, 1) removes the
// step right and also both diagonals on that side, since they would pass its corner.
TEST(MoveGraphTest, NeighbourOrderAndCornerRule) {
    AsciiMap m = AsciiMap::Parse({"...", ".S#", "..."});
    const std::vector<Cell> expected = {{1, 0, 0}, {0, 1, 0}, {1, 2, 0}, {0, 0, 0}, {0, 2, 0}};
    EXPECT_EQ(MoveGraph(m.grid).Neighbors(m.start), expected);
    EXPECT_FLOAT_EQ(MoveGraph(m.grid).Cost({0, 0, 0}, {1, 1, 0}), 1.41421356f);
}

}  // namespace
}  // namespace Toolbox
