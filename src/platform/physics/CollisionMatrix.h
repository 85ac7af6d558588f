#pragma once
#include <array>
#include <cstdint>

#include "platform/physics/LayerMask.h"

namespace ks {

// Which pairs of layers collide and trigger. Symmetric; every pair is on until switched off.
class CollisionMatrix {
public:
    CollisionMatrix() { rows_.fill(0xFFFFFFFFu); }

    // Switches the pair (a, b) on or off; indices outside 0..31 are ignored.
    void Set(int a, int b, bool collide) {
        if (!Layers::IsValid(a) || !Layers::IsValid(b)) return;
        Apply(a, b, collide);
        Apply(b, a, collide);
    }
    // False for indices outside 0..31.
    bool Collide(int a, int b) const {
        return Layers::IsValid(a) && Layers::IsValid(b) && (rows_[a] >> b) & 1u;
    }
    // Layers that `a` collides with.
    LayerMask MaskOf(int a) const { return Layers::IsValid(a) ? LayerMask(rows_[a]) : LayerMask(); }

private:
    void Apply(int row, int bit, bool on) {
        if (on)
            rows_[row] |= 1u << bit;
        else
            rows_[row] &= ~(1u << bit);
    }
    std::array<uint32_t, Layers::kCount> rows_;
};

}  // namespace ks
