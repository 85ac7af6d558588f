/*
 * Builds random grids, then finds requests on them by drawing cell pairs and keeping those whose
 * connectivity matches the wanted kind. One seeded stream feeds the walls, the reachable requests
 * and the unreachable ones in that order, so adding, moving or dropping a draw shifts everything
 * drawn after it. Attempts are capped, so a list can come out shorter than asked.
 */
#include "map/pathfinding/PathQueryGenerator.h"

#include "map/pathfinding/AStar.h"
#include "map/pathfinding/SearchWorkspace.h"
#include "map/pathfinding/TilemapExtensions.h"

namespace Toolbox {

namespace {

// splitmix64: tiny, seedable and the same everywhere.
class Stream {
public:
    explicit Stream(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // `n` must be positive, since it is the divisor; the result lies in 0 ... n - 1.
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    // The top 24 bits over 2^24 fit a float exactly, so the result is at least 0 and stays below
    // 1; a share of 0 blocks nothing.
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24); }

private:
    uint64_t state_;
};

class Builder {
public:
    Builder(PathWorkload& w, int width, int height, uint64_t seed)
        : w_(w), width_(width), height_(height), random_(seed) {}

    void Walls(float share) {
        w_.grid = PathGrid(CellBounds{{0, 0, 0}, {width_, height_, 1}});
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (random_.Unit() < share) w_.grid.SetBlocked({x, y, 0});
            }
        }
    }

    void Reachable(int count) {
        for (int tries = 0; tries < count * 20 && static_cast<int>(w_.reachable.size()) < count; ++tries) {
            const Cell start = FreeCell();
            const Cell goal = AnyCell();
            if (goal != start && HasRoute(start, goal)) w_.reachable.push_back({Center(start), Center(goal)});
        }
    }

    void Unreachable(int count) {
        for (int tries = 0; tries < count * 200 && static_cast<int>(w_.unreachable.size()) < count; ++tries) {
            const Cell start = FreeCell();
            // Counts accepted requests, not tries, so a rejected draw retries the same kind: with
            // 4 stored, 4 % 3 = 1 asks for a free goal.
            const int kind = static_cast<int>(w_.unreachable.size()) % 3;
            const PathQuery q{Center(start),
                              kind == 0 ? Point3{99999.0f, 99999.0f, 0.0f} : Center(AnyCell())};
            if (kind != 0 &&
                TilemapExtensions::IsCellEmpty(w_.grid, w_.grid.WorldToCell(q.goal)) != (kind == 1)) {
                continue;
            }
            const Cell goalCell = w_.grid.WorldToCell(q.goal);
            if (goalCell == start || HasRoute(start, goalCell)) continue;
            w_.unreachable.push_back(q);
        }
    }

private:
    // Whether the search would find a route, without running it.
    bool HasRoute(Cell start, Cell goal) const {
        const GridIndex& index = w_.grid.GetWorkspace().Prepare(w_.grid);
        // A blocked goal is judged by its substitute, as in the search; only the local copy
        // changes, so the stored request keeps the blocked cell.
        if (!index.IsCellEmpty(goal))
            goal = AStar::ClosestCell(AStar::OpenCells(w_.grid, start, goal), start, goal);
        return index.CanReach(start, goal);
    }

    // Braces evaluate left to right, so x is drawn before y on every platform.
    Cell AnyCell() { return {random_.Below(width_), random_.Below(height_), 0}; }
    // A free cell when one turns up soon; a nearly solid grid may give a blocked one.
    Cell FreeCell() {
        Cell c = AnyCell();
        for (int tries = 0; tries < 10000 && w_.grid.HasTile(c); ++tries) c = AnyCell();
        return c;
    }
    Point3 Center(Cell c) const { return w_.grid.GetCellCenterWorld(c); }

    PathWorkload& w_;
    int width_;
    int height_;
    Stream random_;
};

}  // namespace

PathWorkload PathQueryGenerator::Make(int width, int height, float wallShare, int reachable, int unreachable,
                                      uint64_t seed) {
    PathWorkload workload;
    workload.name = std::to_string(width) + "x" + std::to_string(height);
    // Must come before any draw: `Below` would divide by zero for an empty side.
    if (width <= 0 || height <= 0) return workload;
    Builder b(workload, width, height, seed);
    // A share of 1 or more, or NaN, becomes 0.99.
    b.Walls(wallShare < 1.0f ? wallShare : 0.99f);
    b.Reachable(reachable);
    b.Unreachable(unreachable);
    return workload;
}

}  // namespace Toolbox

namespace Toolbox {

std::vector<PathWorkload> PathQueryGenerator::MakeBenchmarkSet() {
    // Fewer unreachable requests: the textbook search spends longest on them, exhausting the region.
    constexpr int kReachable = 100;
    constexpr int kUnreachable = 30;
    std::vector<PathWorkload> set;
    // 20 x 150 is 3000 cells, so about 750 become walls.
    set.push_back(Make(20, 150, 0.25f, kReachable, kUnreachable, 0x5EED2015ull));
    set.push_back(Make(64, 256, 0.25f, kReachable, kUnreachable, 0x5EED6425ull));
    return set;
}

}  // namespace Toolbox
