#pragma once
#include "map/pathfinding/GridIndex.h"
#include "map/pathfinding/HeapSearch.h"
#include "map/pathfinding/RingSearch.h"

namespace Toolbox {

class PathGrid;

// The buffers one grid's searches reuse: the flat copy of the grid with its region labels, the A*
// arrays and heap, and the blocked-goal walk's arrays. Each grid owns one (`PathGrid::GetWorkspace`).
class SearchWorkspace {
public:
    // The flat copy of `grid`, refreshed first when the grid changed since the last search.
    const GridIndex& Prepare(const PathGrid& grid) {
        index.Refresh(grid);
        return index;
    }

    // The flat copy of the grid (call `Prepare` before use).
    GridIndex index;
    // The A* state.
    HeapSearch search;
    // The blocked-goal walk's state.
    RingSearch rings;
};

}  // namespace Toolbox
