#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace ks {

// A list of callbacks that may be added to or removed from while it is being emitted: a handler
// added during an emit is first called on the next emit, a handler removed during an emit is not
// called after its removal.
template <typename... Args>
class AnimSignal {
public:
    using Handler = std::function<void(Args...)>;
    using Id = uint32_t;

    // Adds a handler; returns an id for Remove (never 0).
    Id Add(Handler handler) {
        Id id = ++lastId_;
        slots_.push_back({id, std::move(handler)});
        return id;
    }

    // Removes the handler with this id; unknown ids are ignored.
    void Remove(Id id) {
        for (auto& s : slots_)
            if (s.id == id) s.id = 0;
        if (depth_ == 0) Compact();
    }

    // Removes every handler.
    void Clear() {
        for (auto& s : slots_) s.id = 0;
        if (depth_ == 0) Compact();
    }

    // True when no handler is registered.
    bool Empty() const {
        return std::none_of(slots_.begin(), slots_.end(), [](const Slot& s) { return s.id != 0; });
    }

    // Calls every registered handler in the order they were added.
    void Emit(Args... args) {
        ++depth_;
        size_t count = slots_.size();
        for (size_t i = 0; i < count; ++i) {
            if (slots_[i].id == 0) continue;
            Handler h = slots_[i].handler;  // a copy: the handler may remove itself while running
            h(args...);
        }
        if (--depth_ == 0) Compact();
    }

private:
    struct Slot {
        Id id;
        Handler handler;
    };
    void Compact() {
        slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.id == 0; }),
                     slots_.end());
    }
    std::vector<Slot> slots_;
    Id lastId_ = 0;
    int depth_ = 0;
};

}  // namespace ks
