#pragma once
#include <cstdint>
#include <vector>

#include "map/pathfinding/Cell.h"
#include "map/pathfinding/GridIndex.h"

namespace Toolbox {

// The fast form of the blocked-goal walk (`AStar::OpenCells`): the same stateful breadth-first walk out
// from the goal, step for step, on flat arrays kept between queries instead of hash maps.
class RingSearch {
public:
    // The candidate cells for a blocked `goal`, each once, in the order first found. `index` must be
    // current for the grid searched.
    const std::vector<Cell>& Run(const GridIndex& index, Cell start, Cell goal);

private:
    struct Waiting {
        Cell cell;
        int32_t node;
    };

    void Reset(const GridIndex& index);
    void TryStep(const GridIndex& index, int count, Cell next);
    void AddOpen(int32_t node, Cell cell);

    std::vector<int32_t> counts_;
    std::vector<uint32_t> visitedStamp_;
    std::vector<uint32_t> openStamp_;
    std::vector<Waiting> queue_;
    std::vector<Cell> open_;
    uint32_t stamp_ = 0;
    Cell start_{};
    Cell goal_{};
    bool startOpen_ = false;
    float minDist_ = 0.0f;
    int minCount_ = 0;
};

}  // namespace Toolbox
