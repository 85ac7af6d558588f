#pragma once
#include <functional>
#include <vector>

#include "platform/core/Ref.h"

// A stack of stored objects of one kind: New gives back the one stored last. A pool never creates,
// activates, deactivates or destroys anything; an object destroyed while stored is skipped.
template <class T>
class ObjectPooling {
public:
    std::vector<ks::Ref<T>> m_objectStack;
    std::function<void(T*)> m_resetAction;
    std::function<void(T*)> m_onetimeInitAction;

    // The most recently stored object that still exists, or null when none is left.
    T* New() {
        while (!m_objectStack.empty()) {
            T* obj = m_objectStack.back().Get();
            m_objectStack.pop_back();
            if (!obj) continue;
            if (m_resetAction) m_resetAction(obj);
            return obj;
        }
        if (m_onetimeInitAction) m_onetimeInitAction(nullptr);
        return nullptr;
    }
    // Stores an object for reuse (storing one twice is not checked).
    void Store(T* obj) { m_objectStack.emplace_back(obj); }
    // Number of stored entries.
    int Count() const { return static_cast<int>(m_objectStack.size()); }
};
