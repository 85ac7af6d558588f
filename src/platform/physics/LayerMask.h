#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/physics/Layers.h"

namespace ks {

// A set of physics layers, one bit per layer index.
struct LayerMask {
    uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(uint32_t bits) : value(bits) {}

    // Every layer.
    static constexpr LayerMask All() { return LayerMask(0xFFFFFFFFu); }
    // No layer.
    static constexpr LayerMask None() { return LayerMask(0u); }
    // Just this layer (empty for an index outside 0..31).
    static constexpr LayerMask FromLayer(int layer) {
        return Layers::IsValid(layer) ? LayerMask(1u << layer) : LayerMask();
    }
    // The named layers; an unknown name is left out with a log line so a typo in content shows.
    static LayerMask FromNames(std::initializer_list<std::string_view> names);

    // True when the layer is in the set (false for an index outside 0..31).
    constexpr bool Contains(int layer) const { return Layers::IsValid(layer) && (value >> layer) & 1u; }
    constexpr bool IsEmpty() const { return value == 0; }
    constexpr LayerMask With(int layer) const { return *this | FromLayer(layer); }
    constexpr LayerMask Without(int layer) const { return *this & ~FromLayer(layer); }

    constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
    constexpr LayerMask operator&(LayerMask o) const { return LayerMask(value & o.value); }
    constexpr LayerMask operator~() const { return LayerMask(~value); }
    constexpr LayerMask& operator|=(LayerMask o) {
        value |= o.value;
        return *this;
    }
    constexpr LayerMask& operator&=(LayerMask o) {
        value &= o.value;
        return *this;
    }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace ks
