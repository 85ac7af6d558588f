/*
 * Turns a route request into a search: world points become cells, a blocked goal gives way to a
 * substitute, and the resulting cells go back to world centres. The methods keep no state of their
 * own; buffers and walkability index come from the grid's workspace, whose Prepare call supplies
 * the index that the ring walk and the search run on.
 */
#include "map/pathfinding/AStar.h"

#include <limits>

#include "map/pathfinding/SearchWorkspace.h"
#include "map/pathfinding/TilemapExtensions.h"

namespace Toolbox {

std::optional<std::vector<Point3>> AStar::FindPathClosest(const PathGrid& map, Point3 start, Point3 goal) {
    const Cell startCell = map.WorldToCell(start);
    const Cell goalCell = map.WorldToCell(goal);
    if (startCell == goalCell) return std::nullopt;
    return TilemapExtensions::GetCellCenterWorld(map, FindPathClosest(map, startCell, goalCell));
}

std::optional<std::vector<Cell>> AStar::FindPathClosest(const PathGrid& map, Cell start, Cell goal) {
    SearchWorkspace& work = map.GetWorkspace();
    const GridIndex& index = work.Prepare(map);
    if (!index.IsCellEmpty(goal) && goal != start) {
        // With no candidate, ClosestCell hands back the blocked goal and the search answers none;
        // if the start is picked, the route is that one cell.
        goal = ClosestCell(work.rings.Run(index, start, goal), start, goal);
    }
    return work.search.Run(index, start, goal, &Utils::EuclideanHeuristic);
}

std::optional<std::vector<Cell>> AStar::FindPath(const MoveGraph& graph, Cell start, Cell goal, Heuristic h) {
    SearchWorkspace& work = graph.map.GetWorkspace();
    return work.search.Run(work.Prepare(graph.map), start, goal, h);
}

std::vector<Cell> AStar::OpenCells(const PathGrid& map, Cell start, Cell goal) {
    SearchWorkspace& work = map.GetWorkspace();
    return work.rings.Run(work.Prepare(map), start, goal);
}

Cell AStar::ClosestCell(std::span<const Cell> openCells, Cell start, Cell goal) {
    Cell best = goal;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Cell& c : openCells) {
        const float d = Utils::Distance(start, c);
        if (d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

void AStar::RemoveDuplicates(std::vector<Cell>& path, Cell v) {
    if (path.size() < 2) return;
    const Cell last = path[path.size() - 1];
    const Cell prev = path[path.size() - 2];
    // Clamping lets a shortened run keep growing: with (0,0),(2,0) held and v at (3,0), steps
    // (2,0) and (1,0) both clamp to (1,0), so (2,0) is dropped.
    if (Utils::ClampUnit(last - prev) == Utils::ClampUnit(v - last)) path.pop_back();
}

}  // namespace Toolbox
