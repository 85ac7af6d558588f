#include "map/pathfinding/HeapSearch.h"

#include <algorithm>
#include <cmath>

#include "map/pathfinding/AStar.h"

namespace Toolbox {

namespace {

// Same arithmetic as Utils::Distance, inlined for the hot loop; the two must agree to the last bit.
struct EuclideanToGoal {
    Cell goal;
    float operator()(int x, int y, int z) const {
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
            if (current == s_.goalNode_) return;
            if (s_.expandedStamp_[static_cast<size_t>(current)] == s_.stamp_) continue;
            s_.expandedStamp_[static_cast<size_t>(current)] = s_.stamp_;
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
            if (!index_.IsCellEmpty(v + Cell{d.x, 0, 0}) || !index_.IsCellEmpty(v + Cell{0, d.y, 0}))
                continue;
            TryCell(v, v + d, kDiagonal);
        }
    }

    void TryCell(Cell from, Cell next, float step) {
        if (!index_.IsCellEmpty(next)) return;
        Relax(s_.startNode_, index_.IndexOf(next), from.z, next.x, next.y, step);
    }

    // Every other expanded cell is walkable and inside, so all eight neighbours exist in the layout.
    void ExpandInner(int32_t v) {
        const Cell c = index_.CellOf(v);
        const int w = index_.Stride();
        const bool right = index_.IsEmpty(v + 1), down = index_.IsEmpty(v - w);
        const bool left = index_.IsEmpty(v - 1), up = index_.IsEmpty(v + w);
        if (right) Relax(v, v + 1, c.z, c.x + 1, c.y, 1.0f);
        if (down) Relax(v, v - w, c.z, c.x, c.y - 1, 1.0f);
        if (left) Relax(v, v - 1, c.z, c.x - 1, c.y, 1.0f);
        if (up) Relax(v, v + w, c.z, c.x, c.y + 1, 1.0f);
        if (right && down && index_.IsEmpty(v + 1 - w)) Relax(v, v + 1 - w, c.z, c.x + 1, c.y - 1, kDiagonal);
        if (left && down && index_.IsEmpty(v - 1 - w)) Relax(v, v - 1 - w, c.z, c.x - 1, c.y - 1, kDiagonal);
        if (left && up && index_.IsEmpty(v - 1 + w)) Relax(v, v - 1 + w, c.z, c.x - 1, c.y + 1, kDiagonal);
        if (right && up && index_.IsEmpty(v + 1 + w)) Relax(v, v + 1 + w, c.z, c.x + 1, c.y + 1, kDiagonal);
    }

    void Relax(int32_t from, int32_t next, int z, int x, int y, float step) {
        const auto n = static_cast<size_t>(next);
        const float newCost = s_.cost_[static_cast<size_t>(from)] + step;
        if (s_.costStamp_[n] == s_.stamp_ && !(newCost < s_.cost_[n])) return;
        s_.cost_[n] = newCost;
        s_.costStamp_[n] = s_.stamp_;
        s_.from_[n] = from;
        s_.expandedStamp_[n] = 0;
        s_.Push(next, newCost + h_(x, y, z));
    }

    static inline const float kDiagonal = Utils::Distance(Cell{0, 0, 0}, Cell{1, 1, 0});

    HeapSearch& s_;
    const GridIndex& index_;
    H h_;
};

std::optional<std::vector<Cell>> HeapSearch::Run(const GridIndex& index, Cell start, Cell goal, Heuristic h) {
    if (goal == start) return std::vector<Cell>{start};
    if (!index.CanReach(start, goal)) return std::nullopt;
    Reset(index);
    const int inside = index.IndexOf(start);
    startNode_ = inside >= 0 ? inside : index.NodeCount();
    goalNode_ = index.IndexOf(goal);
    cost_[static_cast<size_t>(startNode_)] = 0.0f;
    costStamp_[static_cast<size_t>(startNode_)] = stamp_;
    from_[static_cast<size_t>(startNode_)] = startNode_;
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
    if (cost_.size() < size) {
        cost_.resize(size);
        from_.resize(size);
        costStamp_.resize(size, 0);
        expandedStamp_.resize(size, 0);
    }
    if (++stamp_ == 0) {
        std::fill(costStamp_.begin(), costStamp_.end(), 0);
        std::fill(expandedStamp_.begin(), expandedStamp_.end(), 0);
        stamp_ = 1;
    }
    heap_.Clear();
    entryNode_.clear();
}

void HeapSearch::Push(int32_t node, float priority) {
    heap_.Push(KeyHeap::MakeKey(priority, static_cast<uint32_t>(entryNode_.size())));
    entryNode_.push_back(node);
}

int32_t HeapSearch::Pop() {
    return entryNode_[KeyHeap::OrderOf(heap_.Pop())];
}

std::vector<Cell> HeapSearch::BuildPath(const GridIndex& index, Cell start) const {
    std::vector<Cell> path;
    for (int32_t node = goalNode_; node != startNode_; node = from_[static_cast<size_t>(node)]) {
        AStar::RemoveDuplicates(path, index.CellOf(node));
        path.push_back(index.CellOf(node));
    }
    AStar::RemoveDuplicates(path, start);
    path.push_back(start);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace Toolbox
