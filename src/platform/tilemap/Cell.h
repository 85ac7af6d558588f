#pragma once
#include <compare>
#include <cstddef>
#include <functional>

namespace ks {

// A cell of a grid: integer column x and row y, y up. Ordered by row, then column, which is the order
// in which whole layers are scanned (x fastest, then y).
struct Cell {
    int x = 0;
    int y = 0;

    constexpr Cell() = default;
    constexpr Cell(int x_, int y_) : x(x_), y(y_) {}

    constexpr bool operator==(const Cell&) const = default;
    constexpr std::strong_ordering operator<=>(const Cell& o) const {
        if (auto c = y <=> o.y; c != 0) return c;
        return x <=> o.x;
    }
    constexpr Cell operator+(Cell o) const { return {x + o.x, y + o.y}; }
};

// A box of cells: min inclusive, max exclusive. Empty when either size is zero or less.
struct CellBounds {
    Cell min;
    Cell max;

    constexpr int Width() const { return max.x > min.x ? max.x - min.x : 0; }
    constexpr int Height() const { return max.y > min.y ? max.y - min.y : 0; }
    constexpr bool IsEmpty() const { return Width() == 0 || Height() == 0; }
    // True when the cell lies inside (min inclusive, max exclusive).
    constexpr bool Contains(Cell c) const {
        return c.x >= min.x && c.x < max.x && c.y >= min.y && c.y < max.y;
    }
    // The smallest bounds holding this box and the cell; an empty box becomes the cell alone.
    constexpr CellBounds Including(Cell c) const {
        if (IsEmpty()) return {c, {c.x + 1, c.y + 1}};
        return {{c.x < min.x ? c.x : min.x, c.y < min.y ? c.y : min.y},
                {c.x >= max.x ? c.x + 1 : max.x, c.y >= max.y ? c.y + 1 : max.y}};
    }
    constexpr bool operator==(const CellBounds&) const = default;
};

}  // namespace ks

template <>
struct std::hash<ks::Cell> {
    std::size_t operator()(const ks::Cell& c) const noexcept {
        return std::hash<long long>{}((static_cast<long long>(c.x) << 32) ^ static_cast<unsigned>(c.y));
    }
};
