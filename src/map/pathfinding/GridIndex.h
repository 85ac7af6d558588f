#pragma once
#include <cstdint>
#include <vector>

#include "map/pathfinding/Cell.h"

namespace Toolbox {

class PathGrid;

// A flat copy of the grid's walkable cells for the fast searches, with a ring of blocked cells around
// the bounds so that a neighbour of any walkable cell is found by a fixed offset without a bounds test.
// It also labels the connected regions: a diagonal step needs both side cells free, so two cells are
// connected exactly when a path of straight steps joins them, and one label per region answers
// "is there any route" before a search starts. Rebuilt only when the grid's version changes.
class GridIndex {
public:
    // Brings the copy up to date with `grid` (cheap when nothing changed).
    void Refresh(const PathGrid& grid);

    // The node of a cell inside the bounds, or -1 for any other cell.
    int IndexOf(Cell cell) const {
        if (!bounds_.Contains(cell)) return -1;
        return (cell.y - bounds_.min.y + 1) * stride_ + (cell.x - bounds_.min.x + 1);
    }
    // The cell of a node (of the padded layout).
    Cell CellOf(int node) const {
        return {node % stride_ - 1 + bounds_.min.x, node / stride_ - 1 + bounds_.min.y, 0};
    }
    // True when the node is a walkable cell (the ring around the bounds never is).
    bool IsEmpty(int node) const { return empty_[static_cast<size_t>(node)] != 0; }
    // True when the cell is in bounds and walkable.
    bool IsCellEmpty(Cell cell) const {
        const int node = IndexOf(cell);
        return node >= 0 && IsEmpty(node);
    }
    // Offset between a node and the one above it.
    int Stride() const { return stride_; }
    // The moves open from a walkable node, one bit each in the search's neighbour order: bits 0-3 the
    // straight steps right, down, left, up; bits 4-7 the diagonals (1,-1), (-1,-1), (-1,1), (1,1)
    // whose two side cells are free too.
    uint8_t MovesOf(int node) const { return moves_[static_cast<size_t>(node)]; }
    // Number of nodes of the padded layout.
    int NodeCount() const { return static_cast<int>(empty_.size()); }
    // True when some route leads from `start` (which may itself be blocked or outside) to `goal`.
    bool CanReach(Cell start, Cell goal) const;

private:
    void LabelRegions();
    void FindMoves();

    CellBounds bounds_{};
    int stride_ = 2;
    std::vector<uint8_t> empty_;
    std::vector<uint8_t> moves_;
    std::vector<int32_t> label_;
    std::vector<int32_t> stack_;
    uint64_t version_ = 0;
};

}  // namespace Toolbox
