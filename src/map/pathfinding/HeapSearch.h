#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "map/pathfinding/Cell.h"
#include "map/pathfinding/GridIndex.h"
#include "map/pathfinding/KeyHeap.h"
#include "map/pathfinding/Utils.h"

namespace Toolbox {

// The fast A*: the same rules and the same results as the textbook search, with a heap ordered
// by (priority, order queued) in place of the scanned list and flat arrays kept between queries.
// A cell taken from the heap again at the cost it was already expanded with is skipped: expanding it
// again could not lower any cost, so the result is unchanged.
class HeapSearch {
public:
    // Cells from `start` to `goal` with straight runs compressed, or none when no route exists.
    // `index` must be current for the grid searched.
    std::optional<std::vector<Cell>> Run(const GridIndex& index, Cell start, Cell goal, Heuristic h);

private:
    template <class H>
    friend class HeapSearchRun;

    void Reset(const GridIndex& index);
    void Push(int32_t node, float priority);
    int32_t Pop();
    std::vector<Cell> BuildPath(const GridIndex& index, Cell start) const;

    // What one query knows of a node, kept together so a step touches one cache line.
    struct Node {
        float cost;
        int32_t from;
        // Equal to the query's stamp when `cost` and `from` belong to this query.
        uint32_t costStamp;
        // Equal to the query's stamp when the node was expanded at its current cost.
        uint32_t expandedStamp;
    };

    std::vector<Node> nodes_;
    KeyHeap heap_;
    // The node of each queued entry, by queue order.
    std::vector<int32_t> entryNode_;
    uint32_t stamp_ = 0;
    int32_t startNode_ = 0;
    int32_t goalNode_ = 0;
};

}  // namespace Toolbox
