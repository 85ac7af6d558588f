/*
 * Runs generated queries through the fast and the reference search and requires identical results,
 * including which queries have no route.
 */
#include <gtest/gtest.h>

#include "map/pathfinding/AStar.h"
#include "map/pathfinding/PathQueryGenerator.h"
#include "map/pathfinding/ReferenceAStar.h"

namespace Toolbox {
namespace {

void ExpectSameRoutes(const PathGrid& grid, const std::vector<PathQuery>& queries, bool reachable) {
    // An empty list would let the loop pass without comparing anything.
    ASSERT_FALSE(queries.empty());
    for (size_t i = 0; i < queries.size(); ++i) {
        const PathQuery& q = queries[i];
        const auto fast = AStar::FindPathClosest(grid, q.start, q.goal);
        const auto reference = ReferenceAStar::FindPathClosest(grid, q.start, q.goal);
        ASSERT_EQ(fast, reference) << "query " << i;
        // Agreement alone is not enough: the result must also match the generator's own label.
        EXPECT_EQ(reference.has_value(), reachable) << "query " << i;
    }
}

TEST(SearchEquivalence, FastAndTextbookAgreeOnEveryBenchmarkQuery) {
    for (const PathWorkload& w : PathQueryGenerator::MakeBenchmarkSet()) {
        SCOPED_TRACE(w.name);
        ExpectSameRoutes(w.grid, w.reachable, true);
        ExpectSameRoutes(w.grid, w.unreachable, false);
    }
}

TEST(SearchEquivalence, AgreeOnDenseGridsWhereRingsAndPocketsAbound) {
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        const PathWorkload w = PathQueryGenerator::Make(24, 24, 0.4f, 60, 60, seed);
        SCOPED_TRACE(seed);
        ExpectSameRoutes(w.grid, w.reachable, true);
        ExpectSameRoutes(w.grid, w.unreachable, false);
        // Two missing routes compare equal whatever led to them, so the substitute cells are
        // compared directly as well.
        for (const PathQuery& q : w.unreachable) {
            const Cell s = w.grid.WorldToCell(q.start);
            const Cell g = w.grid.WorldToCell(q.goal);
            ASSERT_EQ(AStar::OpenCells(w.grid, s, g), ReferenceAStar::OpenCells(w.grid, s, g));
        }
    }
}

}  // namespace
}  // namespace Toolbox
