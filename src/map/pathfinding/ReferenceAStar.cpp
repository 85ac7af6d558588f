/*
 * Runs a plain A* over hash maps and a scanned queue. World points become cells, a blocked goal is
 * swapped for an open cell, and the route found on the move graph is turned back into world
 * centres. `OpenCells` gathers the candidates for that swap by spreading out from the goal.
 */
#include "map/pathfinding/ReferenceAStar.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "map/pathfinding/AStar.h"
#include "map/pathfinding/PriorityQueue.h"
#include "map/pathfinding/TilemapBreadthFirst.h"
#include "map/pathfinding/TilemapExtensions.h"

namespace Toolbox {

std::optional<std::vector<Point3>> ReferenceAStar::FindPathClosest(const PathGrid& map, Point3 start,
                                                                   Point3 goal) {
    const Cell startCell = map.WorldToCell(start);
    const Cell goalCell = map.WorldToCell(goal);
    if (startCell == goalCell) return std::nullopt;
    return TilemapExtensions::GetCellCenterWorld(map, FindPathClosest(map, startCell, goalCell));
}

std::optional<std::vector<Cell>> ReferenceAStar::FindPathClosest(const PathGrid& map, Cell start, Cell goal) {
    if (!TilemapExtensions::IsCellEmpty(map, goal) && goal != start) {
        goal = AStar::ClosestCell(OpenCells(map, start, goal), start, goal);
    }
    return FindPath(MoveGraph(map), start, goal, &Utils::EuclideanHeuristic);
}

std::optional<std::vector<Cell>> ReferenceAStar::FindPath(const MoveGraph& graph, Cell start, Cell goal,
                                                          Heuristic h) {
    PriorityQueue<Cell> frontier;
    std::unordered_map<Cell, Cell, CellHash> cameFrom;
    std::unordered_map<Cell, float, CellHash> costSoFar;
    frontier.Enqueue(start, 0.0f);
    // The start is its own parent, so the goal lookup below also succeeds when both are the same
    // cell.
    cameFrom[start] = start;
    costSoFar[start] = 0.0f;
    while (frontier.Count() > 0) {
        const Cell current = frontier.Dequeue();
        // Stopping when the goal is taken out, not when first seen, lets a cheaper way in still
        // replace its parent.
        if (current == goal) break;
        for (const Cell& next : graph.Neighbors(current)) {
            const float newCost = costSoFar[current] + graph.Cost(current, next);
            auto known = costSoFar.find(next);
            // Equal cost keeps the earlier parent. A lower one, say 1.41 against a known 2, queues
            // the cell again while its old entry stays queued.
            if (known != costSoFar.end() && !(newCost < known->second)) continue;
            costSoFar[next] = newCost;
            frontier.Enqueue(next, newCost + h(next, goal));
            cameFrom[next] = current;
        }
    }
    if (!cameFrom.contains(goal)) return std::nullopt;
    std::vector<Cell> path;
    for (Cell cell = goal; cell != start; cell = cameFrom[cell]) {
        AStar::RemoveDuplicates(path, cell);
        path.push_back(cell);
    }
    AStar::RemoveDuplicates(path, start);
    path.push_back(start);
    std::reverse(path.begin(), path.end());
    return path;
}

std::vector<Cell> ReferenceAStar::OpenCells(const PathGrid& map, Cell start, Cell goal) {
    std::unordered_map<Cell, int, CellHash> counts{{goal, 0}};
    float minDist = std::numeric_limits<float>::infinity();
    int minCount = std::numeric_limits<int>::max();
    std::vector<Cell> openCells;
    auto isConnected = [&](Cell current, Cell next) {
        const float dist = Utils::Distance(goal, next);
        counts[next] = counts[current] + 1;
        // `minDist` only falls, but farther cells accepted earlier stay listed, so `ClosestCell`
        // must still choose. `start` counts even when blocked.
        if ((TilemapExtensions::IsCellEmpty(map, next) || next == start) && dist <= minDist) {
            minCount = counts[next];
            minDist = dist;
            if (std::find(openCells.begin(), openCells.end(), next) == openCells.end())
                openCells.push_back(next);
        }
        // With an open cell 1 step from a blocked goal, `minCount` is 1 and cells 2 steps out are
        // refused.
        return counts[next] <= minCount && TilemapExtensions::IsInBounds(map, next);
    };
    TilemapBreadthFirst::BreadthFirstTraversal(goal, Utils::FourDirections, isConnected);
    return openCells;
}

}  // namespace Toolbox
