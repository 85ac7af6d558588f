#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/core/Vec2.h"

namespace Toolbox {

// A grid cell: an integer triple. The game only uses z = 0.
struct Cell {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Cell operator+(Cell o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Cell operator-(Cell o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr bool operator==(const Cell&) const = default;
};

// A world point in 3D floats (x, y on the map plane, z for depth).
struct Point3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Point3() = default;
    constexpr Point3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // A plane point lifted to z = 0.
    constexpr explicit Point3(ks::Vec2 v) : x(v.x), y(v.y), z(0.0f) {}

    constexpr Point3 operator+(Point3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Point3 operator-(Point3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Point3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Point3&) const = default;
    // The point's x and y.
    constexpr ks::Vec2 ToVec2() const { return {x, y}; }
};

// A box of cells: min inclusive, max exclusive on each axis (empty when any max <= min).
struct CellBounds {
    Cell min;
    Cell max;

    // True when `c` lies inside: each coordinate >= min and < max.
    constexpr bool Contains(Cell c) const {
        return c.x >= min.x && c.x < max.x && c.y >= min.y && c.y < max.y && c.z >= min.z && c.z < max.z;
    }
    // True when the box holds no cell.
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y || max.z <= min.z; }
    constexpr bool operator==(const CellBounds&) const = default;
};

// Hash for cells as keys of the standard containers.
struct CellHash {
    std::size_t operator()(Cell c) const noexcept {
        uint64_t h = static_cast<uint32_t>(c.x);
        h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(c.y);
        h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(c.z);
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

}  // namespace Toolbox
