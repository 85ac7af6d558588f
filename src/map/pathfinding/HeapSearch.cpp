/*
 * Runs A* over the node numbers of a GridIndex and rebuilds the route from parent links. Run first
 * settles the trivial and unreachable cases, then resets the per-query state, queues the start and
 * lets HeapSearchRun pop and relax nodes until the goal comes out. Costs and parents live in
 * nodes_, which is kept between queries and told apart by a stamp, so one object can serve only
 * one query at a time.
 */
#include "map/pathfinding/HeapSearch.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "map/pathfinding/AStar.h"

namespace Toolbox {

namespace {

// Same arithmetic as Utils::Distance, inlined for the hot loop; the two must agree to the last bit.
struct EuclideanToGoal {
    Cell goal;
    float operator()(int x, int y, int z) const {
        // Widened before subtracting because the squares outgrow 32 bits: a gap of 99999 cells
        // squares to 9,999,800,001.
        const int64_t dx = static_cast<int64_t>(x) - goal.x;
        const int64_t dy = static_cast<int64_t>(y) - goal.y;
        const int64_t dz = static_cast<int64_t>(z) - goal.z;
        return std::sqrt(static_cast<float>(dx * dx + dy * dy + dz * dz));
    }
};

struct AnyHeuristic {
    Heuristic h;
    Cell goal;
    float operator()(int x, int y, int z) const { return h({x, y, z}, goal); }
};

}  // namespace

// One query's loop, specialised on the heuristic so the game's Euclidean one is inlined.
template <class H>
class HeapSearchRun {
public:
    HeapSearchRun(HeapSearch& s, const GridIndex& index, H h) : s_(s), index_(index), h_(h) {}

    void Loop(Cell start) {
        while (!s_.heap_.IsEmpty()) {
            const int32_t current = s_.Pop();
            // Ends when the goal is popped, not when it is first reached, since a cheaper way to
            // it may still be queued.
            if (current == s_.goalNode_) return;
            HeapSearch::Node& node = s_.nodes_[static_cast<size_t>(current)];
            // A node queued again at a lower cost leaves its older entry in the heap; that entry
            // is skipped here once the node has been expanded.
            if (node.expandedStamp == s_.stamp_) continue;
            node.expandedStamp = s_.stamp_;
            if (current == s_.startNode_) {
                ExpandStart(start);
            } else {
                ExpandInner(current);
            }
        }
    }

private:
    // The start may be blocked or outside the bounds, so its neighbours are found by cell.
    void ExpandStart(Cell v) {
        for (const Cell& d : Utils::FourDirections) TryCell(v, v + d, 1.0f);
        for (const Cell& d : Utils::DiagonalDirections) {
            // No corner cutting: a step of (1,-1) needs both (1,0) and (0,-1) free, the same rule
            // FindMoves applies to the other nodes.
            if (!index_.IsCellEmpty(v + Cell{d.x, 0, 0}) || !index_.IsCellEmpty(v + Cell{0, d.y, 0}))
                continue;
            TryCell(v, v + d, kDiagonal);
        }
    }

    void TryCell(Cell from, Cell next, float step) {
        if (!index_.IsCellEmpty(next)) return;
        Relax(s_.startNode_, index_.IndexOf(next), from.z, next.x, next.y, step);
    }

    // Every other expanded cell is walkable and inside, with its open moves worked out per grid.
    void ExpandInner(int32_t v) {
        const Cell c = index_.CellOf(v);
        const int w = index_.Stride();
        // Offsets and the two delta tables are indexed by move bit, so all three must keep the
        // order of GridIndex::MovesOf. Entry 4, for instance, is right and down: 1 - w, (1,-1).
        const int offsets[8] = {1, -w, -1, w, 1 - w, -1 - w, -1 + w, 1 + w};
        static constexpr int kDx[8] = {1, 0, -1, 0, 1, -1, -1, 1};
        static constexpr int kDy[8] = {0, -1, 0, 1, -1, -1, 1, 1};
        // Lowest bit first is the neighbour order.
        for (unsigned m = index_.MovesOf(v); m != 0; m &= m - 1) {
            const int i = std::countr_zero(m);
            Relax(v, v + offsets[i], c.z, c.x + kDx[i], c.y + kDy[i], i < 4 ? 1.0f : kDiagonal);
        }
    }

    void Relax(int32_t from, int32_t next, int z, int x, int y, float step) {
        HeapSearch::Node& n = s_.nodes_[static_cast<size_t>(next)];
        const float newCost = s_.nodes_[static_cast<size_t>(from)].cost + step;
        // A cost left by an earlier query is ignored. On equal cost the first parent stays, and
        // the start, at cost 0, never gains another parent, so the parent links end there.
        if (n.costStamp == s_.stamp_ && !(newCost < n.cost)) return;
        // The zero clears the expanded mark, so a node reached more cheaply after its expansion is
        // expanded again and passes the better cost on.
        n = {newCost, from, s_.stamp_, 0};
        s_.Push(next, newCost + h_(x, y, z));
    }

    static inline const float kDiagonal = Utils::Distance(Cell{0, 0, 0}, Cell{1, 1, 0});

    HeapSearch& s_;
    const GridIndex& index_;
    H h_;
};

std::optional<std::vector<Cell>> HeapSearch::Run(const GridIndex& index, Cell start, Cell goal, Heuristic h) {
    if (goal == start) return std::vector<Cell>{start};
    // BuildPath depends on this check: without a route the goal would keep no valid parent link
    // for this query.
    if (!index.CanReach(start, goal)) return std::nullopt;
    Reset(index);
    const int inside = index.IndexOf(start);
    // A start outside the bounds has no node of its own and takes the spare one just past the
    // last, node 20 in a layout of 20.
    startNode_ = inside >= 0 ? inside : index.NodeCount();
    goalNode_ = index.IndexOf(goal);
    nodes_[static_cast<size_t>(startNode_)] = {0.0f, startNode_, stamp_, 0};
    Push(startNode_, 0.0f);
    if (h == &Utils::EuclideanHeuristic) {
        HeapSearchRun<EuclideanToGoal>(*this, index, EuclideanToGoal{goal}).Loop(start);
    } else {
        HeapSearchRun<AnyHeuristic>(*this, index, AnyHeuristic{h, goal}).Loop(start);
    }
    return BuildPath(index, start);
}

void HeapSearch::Reset(const GridIndex& index) {
    // One extra node stands for a start outside the bounds.
    const auto size = static_cast<size_t>(index.NodeCount()) + 1;
    if (nodes_.size() < size) nodes_.resize(size, Node{0.0f, 0, 0, 0});
    // Raising the stamp outdates all old nodes without clearing them. When it wraps to 0, the
    // value that marks unused nodes, everything is wiped so that ancient stamps cannot match
    // again.
    if (++stamp_ == 0) {
        std::fill(nodes_.begin(), nodes_.end(), Node{0.0f, 0, 0, 0});
        stamp_ = 1;
    }
    heap_.Clear();
    entryNode_.clear();
}

void HeapSearch::Push(int32_t node, float priority) {
    // The key carries the entry's position in entryNode_ beside its priority, and Pop uses that
    // position to find the node. The push must therefore come before the append, while size() is
    // still the new entry's index.
    heap_.Push(KeyHeap::MakeKey(priority, static_cast<uint32_t>(entryNode_.size())));
    entryNode_.push_back(node);
}

int32_t HeapSearch::Pop() {
    return entryNode_[KeyHeap::OrderOf(heap_.Pop())];
}

std::vector<Cell> HeapSearch::BuildPath(const GridIndex& index, Cell start) const {
    std::vector<Cell> path;
    // Walks from goal to start, dropping the middle of straight runs on the way. With (1,1)
    // blocked, (0,0),(1,0),(2,0),(2,1) comes out as (0,0),(2,0),(2,1).
    for (int32_t node = goalNode_; node != startNode_; node = nodes_[static_cast<size_t>(node)].from) {
        AStar::RemoveDuplicates(path, index.CellOf(node));
        path.push_back(index.CellOf(node));
    }
    AStar::RemoveDuplicates(path, start);
    // Appended as a cell and not through CellOf, because the spare node of an outside start maps
    // to no real cell.
    path.push_back(start);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace Toolbox
