/*
 * Runs a breadth-first walk whose spread is limited by the caller's test alone, so a test that
 * allows new cells without end keeps the loop running.
 */
#include "map/pathfinding/TilemapBreadthFirst.h"

#include <deque>
#include <unordered_set>

namespace Toolbox {

std::vector<Cell> TilemapBreadthFirst::BreadthFirstTraversal(Cell start, std::span<const Cell> directions,
                                                             const ConnectionTest& isConnected) {
    std::deque<Cell> queue{start};
    std::unordered_set<Cell, CellHash> visited;
    std::vector<Cell> order;
    while (!queue.empty()) {
        const Cell current = queue.front();
        queue.pop_front();
        for (const Cell& d : directions) {
            const Cell next = current + d;
            // The test runs first on purpose: its side effects must see every neighbour.
            if (isConnected(current, next) && !visited.contains(next)) queue.push_back(next);
        }
        // A cell queued twice is expanded twice, but insert succeeds only the first time, so it
        // enters the order once.
        if (visited.insert(current).second) order.push_back(current);
    }
    return order;
}

}  // namespace Toolbox
