#pragma once
#include <array>

#include "map/pathfinding/Cell.h"

namespace Toolbox {

// A search heuristic: an estimate of the cost from the first cell to the second.
using Heuristic = float (*)(Cell from, Cell to);

// Direction tables and the distance measures every search here shares.
class Utils {
public:
    // Right, down, left, up: the order in which straight neighbours are tried.
    static constexpr std::array<Cell, 4> FourDirections = {{{1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 1, 0}}};
    // The diagonal neighbours, in the order they are tried after the straight ones.
    static constexpr std::array<Cell, 4> DiagonalDirections = {
        {{1, -1, 0}, {-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}}};
    // All eight directions clockwise from right; kept for callers, the search does not use it.
    static constexpr std::array<Cell, 8> EightDirections = {
        {{1, 0, 0}, {1, -1, 0}, {0, -1, 0}, {-1, -1, 0}, {-1, 0, 0}, {-1, 1, 0}, {0, 1, 0}, {1, 1, 0}}};

    // Euclidean distance between two cells in single precision (squared length summed exactly).
    static float Distance(Cell a, Cell b);
    // Euclidean distance between two world points in single precision.
    static float Distance(Point3 a, Point3 b);
    // Each component clamped to -1 ... 1: the step direction of a difference.
    static Cell ClampUnit(Cell c);
    // The search heuristic of the game: Euclidean distance from `a` to `b`.
    static float EuclideanHeuristic(Cell a, Cell b) { return Distance(a, b); }
};

}  // namespace Toolbox
