#pragma once
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "platform/core/Component.h"

namespace ks {

// dynamic_cast<T*> for components, remembered per class: whether a component is a T depends only on
// its most-derived class, and a failed dynamic_cast walks that class's bases comparing type names,
// which made type look-ups cost more than the rest of a frame's component searches together.
template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
        // Never freed, so that look-ups made while statics are torn down at exit still find it.
        static auto* isT = new std::unordered_map<const std::type_info*, bool>();
        const std::type_info* type = &typeid(*c);
        auto it = isT->find(type);
        if (it == isT->end()) it = isT->emplace(type, dynamic_cast<T*>(c) != nullptr).first;
        return it->second ? static_cast<T*>(c) : nullptr;
    } else {
        return dynamic_cast<T*>(c);
    }
}

}  // namespace ks
