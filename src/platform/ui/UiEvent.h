#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace ks {

// Listeners of an interface event (a click, a page change). A listener removed while the event is
// raised is not called afterwards; one added while it is raised first hears the next raise.
template <class... Args>
class UiEvent {
public:
    using Id = uint32_t;
    using Fn = std::function<void(Args...)>;

    // Adds a listener at the end; the id removes it (never 0).
    Id AddListener(Fn fn) {
        entries_.push_back({++nextId_, std::move(fn)});
        return nextId_;
    }
    // Removes one listener; unknown ids are ignored.
    void RemoveListener(Id id) {
        for (auto& e : entries_)
            if (e.id == id) e.id = 0;
        Compact();
    }
    // Removes every listener.
    void RemoveAllListeners() {
        for (auto& e : entries_) e.id = 0;
        Compact();
    }
    // Number of listeners.
    size_t ListenerCount() const {
        size_t n = 0;
        for (auto& e : entries_) n += e.id != 0;
        return n;
    }
    // Calls the listeners present when the raise began, in the order they were added.
    void Invoke(Args... args) {
        const size_t n = entries_.size();
        ++depth_;
        for (size_t i = 0; i < n && i < entries_.size(); ++i) {
            if (entries_[i].id == 0) continue;
            Fn fn = entries_[i].fn;  // a copy: the listener may change the list
            fn(args...);
        }
        --depth_;
        Compact();
    }

private:
    struct Entry {
        Id id;
        Fn fn;
    };
    void Compact() {
        if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
    }
    std::vector<Entry> entries_;
    Id nextId_ = 0;
    int depth_ = 0;
};

}  // namespace ks
