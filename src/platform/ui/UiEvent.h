#pragma once
#include <utility>

#include "platform/core/ListenerList.h"

namespace ks {

// Listeners of an interface event (a click, a page change), under the names interface code uses.
// The behaviour while the event is raised is ListenerList's.
template <class... Args>
class UiEvent {
public:
    using Id = typename ListenerList<Args...>::Id;
    using Fn = typename ListenerList<Args...>::Fn;

    // Adds a listener at the end; the id removes it (never 0).
    Id AddListener(Fn fn) { return list_.Add(std::move(fn)); }
    // Removes one listener; unknown ids are ignored.
    void RemoveListener(Id id) { list_.Remove(id); }
    // Removes every listener.
    void RemoveAllListeners() { list_.Clear(); }
    size_t ListenerCount() const { return list_.Count(); }
    // Calls the listeners present when the raise began, in the order they were added.
    void Invoke(Args... args) { list_.Raise(args...); }

private:
    ListenerList<Args...> list_;
};

}  // namespace ks
