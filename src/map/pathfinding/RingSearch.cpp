/*
 * Walks outward from a blocked goal and gathers candidate cells, each no farther from the goal
 * than the one before. Run resets the state and drains the queue, TryStep judges each neighbour,
 * and AddOpen records a cell once. All steps share the best distance and its step count, so the
 * order of directions matters.
 */
#include "map/pathfinding/RingSearch.h"

#include <algorithm>
#include <limits>

#include "map/pathfinding/Utils.h"

namespace Toolbox {

const std::vector<Cell>& RingSearch::Run(const GridIndex& index, Cell start, Cell goal) {
    Reset(index);
    start_ = start;
    goal_ = goal;
    const int32_t goalNode = index.IndexOf(goal);
    // Reset leaves old counts in place, so the goal's is set here; other cells get theirs in
    // TryStep before they are queued.
    if (goalNode >= 0) counts_[static_cast<size_t>(goalNode)] = 0;
    queue_.push_back({goal, goalNode});
    // Only cells inside the bounds are ever queued after the goal, so only their counts are kept;
    // the goal is taken first, once, at count 0.
    for (size_t head = 0; head < queue_.size(); ++head) {
        // A copy, because TryStep pushes onto queue_ and may move its storage.
        const Waiting w = queue_[head];
        const int count = w.node >= 0 ? counts_[static_cast<size_t>(w.node)] : 0;
        for (const Cell& d : Utils::FourDirections) TryStep(index, count, w.cell + d);
        if (w.node >= 0) visitedStamp_[static_cast<size_t>(w.node)] = stamp_;
    }
    return open_;
}

void RingSearch::TryStep(const GridIndex& index, int count, Cell next) {
    const int32_t node = index.IndexOf(next);
    const float dist = Utils::Distance(goal_, next);
    const int nextCount = count + 1;
    if (node >= 0) counts_[static_cast<size_t>(node)] = nextCount;
    const bool empty = node >= 0 && index.IsEmpty(node);
    // With the goal at (0,0) and its four neighbours blocked, an empty (2,0) is accepted at
    // distance 2, then (1,-1) at 1.41; after that, another cell at distance 2 is refused.
    if ((empty || next == start_) && dist <= minDist_) {
        minCount_ = nextCount;
        minDist_ = dist;
        AddOpen(node, next);
    }
    // There is no limit until a candidate is found. One found at count 3 stops cells at count 4
    // from being queued, unless they are candidates themselves.
    if (nextCount > minCount_ || node < 0) return;
    if (visitedStamp_[static_cast<size_t>(node)] == stamp_) return;
    queue_.push_back({next, node});
}

void RingSearch::AddOpen(int32_t node, Cell cell) {
    if (node < 0) {
        // Only the start can be a candidate outside the bounds.
        if (startOpen_) return;
        startOpen_ = true;
    } else {
        if (openStamp_[static_cast<size_t>(node)] == stamp_) return;
        openStamp_[static_cast<size_t>(node)] = stamp_;
    }
    open_.push_back(cell);
}

void RingSearch::Reset(const GridIndex& index) {
    const auto size = static_cast<size_t>(index.NodeCount());
    if (counts_.size() < size) {
        counts_.resize(size);
        visitedStamp_.resize(size, 0);
        openStamp_.resize(size, 0);
    }
    // A new stamp clears both mark arrays at once. When it wraps to 0, old marks could match
    // again, so they are wiped.
    if (++stamp_ == 0) {
        std::fill(visitedStamp_.begin(), visitedStamp_.end(), 0);
        std::fill(openStamp_.begin(), openStamp_.end(), 0);
        stamp_ = 1;
    }
    queue_.clear();
    open_.clear();
    startOpen_ = false;
    minDist_ = std::numeric_limits<float>::infinity();
    minCount_ = std::numeric_limits<int>::max();
}

}  // namespace Toolbox
