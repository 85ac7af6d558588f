#include "platform/tilemap/Grid.h"

#include <cmath>
#include <limits>

namespace ks {
namespace {

int FloorToInt(float v) {
    // Converting an out-of-range float to int is undefined; clamp so a stray point far off the map
    // (or a NaN from a bad calculation) lands on a far, empty cell instead.
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    if (std::isnan(v)) return 0;
    double f = std::floor(static_cast<double>(v));
    if (f <= kMin) return std::numeric_limits<int>::min();
    if (f >= kMax) return std::numeric_limits<int>::max();
    return static_cast<int>(f);
}

}  // namespace

Grid::Grid(float cellSize, Vec2 origin) : cellSize_(cellSize > 0.0f ? cellSize : 1.0f), origin_(origin) {}

Cell Grid::WorldToCell(Vec2 world) const {
    return {FloorToInt((world.x - origin_.x) / cellSize_), FloorToInt((world.y - origin_.y) / cellSize_)};
}

Vec2 Grid::CellToWorld(Cell cell) const {
    return {origin_.x + static_cast<float>(cell.x) * cellSize_,
            origin_.y + static_cast<float>(cell.y) * cellSize_};
}

Vec2 Grid::GetCellCenterWorld(Cell cell) const {
    return CellToWorld(cell) + Vec2{cellSize_ * 0.5f, cellSize_ * 0.5f};
}

}  // namespace ks
