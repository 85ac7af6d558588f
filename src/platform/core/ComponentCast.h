#pragma once
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "platform/core/Component.h"

namespace ks {

namespace detail {

// Whether components of a most-derived class are a T, by the class's type_info: a small direct-mapped
// table answers the classes seen lately in a few instructions, the map behind it every class seen.
struct CastMemo {
    static constexpr unsigned kSlotBits = 8;
    struct Slot {
        const std::type_info* type = nullptr;
        bool is = false;
    };
    Slot slots[1u << kSlotBits];
    std::unordered_map<const std::type_info*, bool> known;

    static unsigned SlotOf(const std::type_info* type) {
        const auto bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(type));
        return static_cast<unsigned>((bits * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits));
    }
};

}  // namespace detail

// dynamic_cast<T*> for components, remembered per class: whether a component is a T depends only on
// its most-derived class, and a failed dynamic_cast walks that class's bases comparing type names,
// which made type look-ups cost more than the rest of a frame's component searches together.
template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
        // Never freed, so that look-ups made while statics are torn down at exit still find it.
        static auto* memo = new detail::CastMemo();
        const std::type_info* type = &typeid(*c);
        detail::CastMemo::Slot& slot = memo->slots[detail::CastMemo::SlotOf(type)];
        if (slot.type != type) {
            auto it = memo->known.find(type);
            if (it == memo->known.end()) it = memo->known.emplace(type, dynamic_cast<T*>(c) != nullptr).first;
            slot = {type, it->second};
        }
        return slot.is ? static_cast<T*>(c) : nullptr;
    } else {
        return dynamic_cast<T*>(c);
    }
}

}  // namespace ks
