#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace ks {

// An ordered list of callbacks that tolerates changes while it is being raised: a listener removed
// during Raise is not called afterwards, one added during Raise first hears the next Raise.
template <class... Args>
class ListenerList {
public:
    using Id = uint32_t;
    using Fn = std::function<void(Args...)>;

    // Adds a listener at the end; the id removes it.
    Id Add(Fn fn) {
        entries_.push_back({++nextId_, std::move(fn)});
        return nextId_;
    }
    // Removes one listener (no effect for an unknown id).
    void Remove(Id id) {
        for (auto& e : entries_)
            if (e.id == id) e.id = 0;
        Compact();
    }
    // Drops every other listener and keeps only this one.
    Id SetOnlyListener(Fn fn) {
        for (auto& e : entries_) e.id = 0;
        Compact();
        return Add(std::move(fn));
    }
    void Clear() {
        for (auto& e : entries_) e.id = 0;
        Compact();
    }
    // Calls every listener present when the raise began, in order.
    void Raise(Args... args) {
        const size_t n = entries_.size();
        ++depth_;
        for (size_t i = 0; i < n && i < entries_.size(); ++i) {
            if (entries_[i].id == 0) continue;
            Fn fn = entries_[i].fn;  // copy: the listener may add listeners and move the vector
            fn(args...);
        }
        --depth_;
        Compact();
    }
    size_t Count() const {
        size_t n = 0;
        for (auto& e : entries_) n += e.id != 0;
        return n;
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
