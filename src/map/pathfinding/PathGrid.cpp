#include "map/pathfinding/PathGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "map/pathfinding/SearchWorkspace.h"

namespace Toolbox {

namespace {

CellBounds OnLayer(CellBounds b) {
    b.min.z = 0;
    b.max.z = 1;
    if (b.max.x <= b.min.x || b.max.y <= b.min.y) return {};
    return b;
}

// w x h for extents of up to 2^32 each, saturating where the product would not fit.
int64_t Product(int64_t w, int64_t h) {
    if (w <= 0 || h <= 0) return 0;
    return h > std::numeric_limits<int64_t>::max() / w ? std::numeric_limits<int64_t>::max() : w * h;
}

int64_t Area(const CellBounds& b) {
    if (b.IsEmpty()) return 0;
    return Product(static_cast<int64_t>(b.max.x) - b.min.x, static_cast<int64_t>(b.max.y) - b.min.y);
}

// A box on the layer worked out in 64 bits: growing by a cell at the edge of the int range, or by
// slack, cannot overflow, and `Fits` tells whether the result can be kept as cell bounds.
struct WideBounds {
    int64_t minX = 0, minY = 0, maxX = 0, maxY = 0;

    static WideBounds Of(const CellBounds& b) { return {b.min.x, b.min.y, b.max.x, b.max.y}; }
    static WideBounds Single(Cell c) { return {c.x, c.y, int64_t{c.x} + 1, int64_t{c.y} + 1}; }
    // This box grown to hold `c` (or just `c` when this box is empty).
    WideBounds Including(Cell c) const {
        if (maxX <= minX || maxY <= minY) return Single(c);
        return {std::min<int64_t>(minX, c.x), std::min<int64_t>(minY, c.y),
                std::max<int64_t>(maxX, int64_t{c.x} + 1), std::max<int64_t>(maxY, int64_t{c.y} + 1)};
    }
    int64_t Area() const { return Product(maxX - minX, maxY - minY); }
    bool Fits() const {
        constexpr int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
        return minX >= lo && minY >= lo && maxX <= hi && maxY <= hi;
    }
    CellBounds ToCells() const {
        return {{static_cast<int>(minX), static_cast<int>(minY), 0},
                {static_cast<int>(maxX), static_cast<int>(maxY), 1}};
    }
};

}  // namespace

PathGrid::PathGrid() = default;

PathGrid::PathGrid(CellBounds bounds) {
    SetCellBounds(bounds);
}

PathGrid::PathGrid(const PathGrid& other)
    : bounds_(other.bounds_),
      storage_(other.storage_),
      blocked_(other.blocked_),
      origin_(other.origin_),
      cellSize_(other.cellSize_),
      version_(other.version_) {}

PathGrid& PathGrid::operator=(const PathGrid& other) {
    if (this == &other) return *this;
    bounds_ = other.bounds_;
    storage_ = other.storage_;
    blocked_ = other.blocked_;
    origin_ = other.origin_;
    cellSize_ = other.cellSize_;
    // A fresh version: this grid's own cache must not mistake the copied cells for its old ones.
    version_ = std::max(version_, other.version_) + 1;
    return *this;
}

PathGrid::PathGrid(PathGrid&&) noexcept = default;
PathGrid& PathGrid::operator=(PathGrid&&) noexcept = default;
PathGrid::~PathGrid() = default;

bool PathGrid::SetLayout(Point3 origin, ks::Vec2 cellSize) {
    if (!(cellSize.x > 0.0f) || !(cellSize.y > 0.0f)) return false;
    origin_ = origin;
    cellSize_ = cellSize;
    return true;
}

Cell PathGrid::WorldToCell(Point3 point) const {
    const double cx = std::floor((static_cast<double>(point.x) - origin_.x) / cellSize_.x);
    const double cy = std::floor((static_cast<double>(point.y) - origin_.y) / cellSize_.y);
    // Far-off points (the stop point, a stray touch) clamp instead of overflowing the int.
    constexpr double kLimit = 1.0e9;
    return {static_cast<int>(std::clamp(cx, -kLimit, kLimit)),
            static_cast<int>(std::clamp(cy, -kLimit, kLimit)), 0};
}

Point3 PathGrid::GetCellCenterWorld(Cell cell) const {
    return {origin_.x + (static_cast<float>(cell.x) + 0.5f) * cellSize_.x,
            origin_.y + (static_cast<float>(cell.y) + 0.5f) * cellSize_.y, origin_.z};
}

bool PathGrid::SetCellBounds(CellBounds bounds) {
    bounds = OnLayer(bounds);
    if (Area(bounds) > kMaxCells) return false;
    if (bounds == bounds_) return true;
    Reshape(bounds);
    bounds_ = bounds;
    Touch();
    return true;
}

void PathGrid::CompressBounds() {
    CellBounds tight{};
    bool any = false;
    for (int y = storage_.min.y; y < storage_.max.y; ++y) {
        for (int x = storage_.min.x; x < storage_.max.x; ++x) {
            if (!HasTile({x, y, 0})) continue;
            if (!any) tight = {{x, y, 0}, {x + 1, y + 1, 1}};
            tight.min.x = std::min(tight.min.x, x);
            tight.min.y = std::min(tight.min.y, y);
            tight.max.x = std::max(tight.max.x, x + 1);
            tight.max.y = std::max(tight.max.y, y + 1);
            any = true;
        }
    }
    SetCellBounds(tight);
}

bool PathGrid::SetBlocked(Cell cell) {
    if (cell.z != 0) return false;
    if (!bounds_.Contains(cell)) {
        const WideBounds grown = WideBounds::Of(bounds_).Including(cell);
        // A cell on the int edge has no representable far side; it cannot be held either.
        if (!grown.Fits() || grown.Area() > kMaxCells) return false;
        GrowStorageToHold(cell);
        bounds_ = grown.ToCells();
        Touch();
    }
    uint8_t& flag = blocked_[static_cast<size_t>(StorageIndex(cell))];
    if (flag == 0) Touch();
    flag = 1;
    return true;
}

void PathGrid::ClearBlocked(Cell cell) {
    if (!bounds_.Contains(cell)) return;
    uint8_t& flag = blocked_[static_cast<size_t>(StorageIndex(cell))];
    if (flag != 0) Touch();
    flag = 0;
}

bool PathGrid::HasTile(Cell cell) const {
    if (!bounds_.Contains(cell)) return false;
    return blocked_[static_cast<size_t>(StorageIndex(cell))] != 0;
}

void PathGrid::ClearAll() {
    bounds_ = {};
    storage_ = {};
    blocked_.clear();
    Touch();
}

SearchWorkspace& PathGrid::GetWorkspace() const {
    if (!workspace_) workspace_ = std::make_unique<SearchWorkspace>();
    return *workspace_;
}

int PathGrid::StorageIndex(Cell cell) const {
    const int width = storage_.max.x - storage_.min.x;
    return (cell.y - storage_.min.y) * width + (cell.x - storage_.min.x);
}

void PathGrid::GrowStorageToHold(Cell cell) {
    if (storage_.Contains(cell)) return;
    if (storage_.IsEmpty()) {
        Reshape(WideBounds::Single(cell).ToCells());
        return;
    }
    // Grow by at least the current extent so that a window moving up row by row copies rarely.
    WideBounds s = WideBounds::Of(storage_);
    const int64_t w = s.maxX - s.minX;
    const int64_t h = s.maxY - s.minY;
    if (cell.x < s.minX) s.minX = std::min<int64_t>(cell.x, s.minX - w);
    if (cell.x >= s.maxX) s.maxX = std::max<int64_t>(int64_t{cell.x} + 1, s.maxX + w);
    if (cell.y < s.minY) s.minY = std::min<int64_t>(cell.y, s.minY - h);
    if (cell.y >= s.maxY) s.maxY = std::max<int64_t>(int64_t{cell.y} + 1, s.maxY + h);
    // No room for slack: hold exactly the used bounds and the new cell (the caller checked that fits).
    if (!s.Fits() || s.Area() > kMaxCells) s = WideBounds::Of(bounds_).Including(cell);
    Reshape(s.ToCells());
}

// Moves the flags into a new storage box; flags outside both the box and the bounds are dropped.
void PathGrid::Reshape(CellBounds storage) {
    std::vector<uint8_t> flags;
    if (!storage.IsEmpty()) {
        const auto w = static_cast<size_t>(storage.max.x - storage.min.x);
        const auto h = static_cast<size_t>(storage.max.y - storage.min.y);
        flags.assign(w * h, 0);
        for (int y = storage.min.y; y < storage.max.y; ++y) {
            for (int x = storage.min.x; x < storage.max.x; ++x) {
                const Cell c{x, y, 0};
                if (!storage_.Contains(c) || !storage.Contains(c)) continue;
                const size_t to =
                    static_cast<size_t>(y - storage.min.y) * w + static_cast<size_t>(x - storage.min.x);
                flags[to] = blocked_[static_cast<size_t>(StorageIndex(c))];
            }
        }
    }
    blocked_ = std::move(flags);
    storage_ = storage;
}

}  // namespace Toolbox
