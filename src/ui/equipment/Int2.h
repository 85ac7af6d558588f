#pragma once

// A pair of integers. On the fusion screen a copy of an item is (item id, copy index) and the zero
// pair marks an empty combine slot.
struct Int2 {
    int x = 0;
    int y = 0;

    static const Int2 zero;

    // True when both numbers are 0.
    bool isZero() const { return x == 0 && y == 0; }
    void SetToZero() { x = y = 0; }
    bool IsEqual(const Int2& other) const { return x == other.x && y == other.y; }
    bool operator==(const Int2& other) const { return IsEqual(other); }
    // Orders pairs by x then y, so a pair can key a map.
    bool operator<(const Int2& other) const { return x != other.x ? x < other.x : y < other.y; }
};

inline const Int2 Int2::zero{};
