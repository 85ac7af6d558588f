/*
 * Flattens the grid into arrays that share one node numbering, then derives from the walkable
 * flags a region label and a mask of open moves for each walkable node. Refresh has to run before
 * the queries, since everything they read is built there. CanReach compares region labels, so a
 * hopeless search is refused without walking the grid.
 */
#include "map/pathfinding/GridIndex.h"

#include "map/pathfinding/PathGrid.h"
#include "map/pathfinding/Utils.h"

namespace Toolbox {

void GridIndex::Refresh(const PathGrid& grid) {
    if (version_ == grid.GetVersion()) return;
    version_ = grid.GetVersion();
    bounds_ = grid.GetCellBounds();
    const int w = bounds_.IsEmpty() ? 0 : bounds_.max.x - bounds_.min.x;
    const int h = bounds_.IsEmpty() ? 0 : bounds_.max.y - bounds_.min.y;
    // One blocked column on each side and one blocked row above and below: a 3 by 2 grid gets
    // stride 5 and 20 nodes, and its lowest cell is node 6.
    stride_ = w + 2;
    empty_.assign(static_cast<size_t>(stride_) * static_cast<size_t>(h + 2), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Cell c{bounds_.min.x + x, bounds_.min.y + y, 0};
            empty_[static_cast<size_t>((y + 1) * stride_ + x + 1)] = grid.HasTile(c) ? 0 : 1;
        }
    }
    LabelRegions();
    FindMoves();
}

void GridIndex::FindMoves() {
    moves_.assign(empty_.size(), 0);
    const int w = stride_;
    for (int v = 0; v < NodeCount(); ++v) {
        // Skipping blocked nodes also skips the ring, so the offsets below never leave the array.
        if (!IsEmpty(v)) continue;
        const bool right = IsEmpty(v + 1), down = IsEmpty(v - w), left = IsEmpty(v - 1), up = IsEmpty(v + w);
        unsigned m = (right ? 1u : 0u) | (down ? 2u : 0u) | (left ? 4u : 0u) | (up ? 8u : 0u);
        // The bit order must match the offset tables in HeapSearch. A node with only right, down
        // and their shared diagonal free gets 1 + 2 + 16 = 19.
        if (right && down && IsEmpty(v + 1 - w)) m |= 16u;
        if (left && down && IsEmpty(v - 1 - w)) m |= 32u;
        if (left && up && IsEmpty(v - 1 + w)) m |= 64u;
        if (right && up && IsEmpty(v + 1 + w)) m |= 128u;
        moves_[static_cast<size_t>(v)] = static_cast<uint8_t>(m);
    }
}

void GridIndex::LabelRegions() {
    label_.assign(empty_.size(), 0);
    const int offsets[4] = {1, -stride_, -1, stride_};
    int32_t next = 0;
    for (int seed = 0; seed < NodeCount(); ++seed) {
        if (!IsEmpty(seed) || label_[static_cast<size_t>(seed)] != 0) continue;
        label_[static_cast<size_t>(seed)] = ++next;
        stack_.assign(1, seed);
        while (!stack_.empty()) {
            const int node = stack_.back();
            stack_.pop_back();
            for (int off : offsets) {
                const auto n = static_cast<size_t>(node + off);
                if (empty_[n] == 0 || label_[n] != 0) continue;
                // Labelled when pushed, not when popped, so no node enters the stack twice. Labels
                // start at 1 because 0 means not yet visited.
                label_[n] = next;
                stack_.push_back(node + off);
            }
        }
    }
}

bool GridIndex::CanReach(Cell start, Cell goal) const {
    if (start == goal) return true;
    const int goalNode = IndexOf(goal);
    // A blocked goal is reachable only from itself, which the equality test above has already
    // answered.
    if (goalNode < 0 || !IsEmpty(goalNode)) return false;
    const int32_t region = label_[static_cast<size_t>(goalNode)];
    if (IsCellEmpty(start)) return label_[static_cast<size_t>(IndexOf(start))] == region;
    // A blocked or outside start still steps off to its free neighbours; any diagonal one shares a
    // region with a free straight one.
    for (const Cell& d : Utils::FourDirections) {
        const int node = IndexOf(start + d);
        if (node >= 0 && IsEmpty(node) && label_[static_cast<size_t>(node)] == region) return true;
    }
    return false;
}

}  // namespace Toolbox
