#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace ks {

// A typed, synchronous event bus. Trigger delivers to every listener registered for that event type
// when the trigger began; a listener removed during delivery is not called afterwards, and one added
// during delivery first hears the next trigger.
class EventBus {
public:
    using ListenerId = uint64_t;

    // Adds a listener for events of type E; the id removes it again.
    template <class E>
    ListenerId Register(std::function<void(const E&)> fn) {
        Channel& c = ChannelFor(typeid(E));
        const ListenerId id = ++nextId_;
        c.entries.push_back({id, [f = std::move(fn)](const void* e) { f(*static_cast<const E*>(e)); }});
        return id;
    }

    // Removes a listener of type E (no effect if absent). Safe during delivery.
    template <class E>
    void Unregister(ListenerId id) {
        auto it = channels_.find(typeid(E));
        if (it == channels_.end()) return;
        for (auto& e : it->second->entries)
            if (e.id == id) e.id = 0;
        it->second->dirty = true;
        Compact(*it->second);
    }

    // Delivers `event` to the current listeners of type E, in registration order.
    template <class E>
    void Trigger(const E& event) {
        auto it = channels_.find(typeid(E));
        if (it == channels_.end()) return;
        std::shared_ptr<Channel> keep = it->second;
        Channel& c = *keep;
        const size_t n = c.entries.size();
        ++c.depth;
        for (size_t i = 0; i < n && i < c.entries.size(); ++i) {
            if (c.entries[i].id == 0) continue;
            auto fn = c.entries[i].fn;  // copy: a listener may add listeners and move the vector
            fn(&event);
        }
        --c.depth;
        Compact(c);
    }

    // Number of live listeners of type E.
    template <class E>
    size_t ListenerCount() const {
        auto it = channels_.find(typeid(E));
        if (it == channels_.end()) return 0;
        size_t n = 0;
        for (auto& e : it->second->entries) n += e.id != 0;
        return n;
    }

    // Drops every listener (tests and scene resets).
    void Clear() { channels_.clear(); }

private:
    struct Entry {
        ListenerId id;
        std::function<void(const void*)> fn;
    };
    struct Channel {
        std::vector<Entry> entries;
        int depth = 0;
        bool dirty = false;
    };

    Channel& ChannelFor(std::type_index t) {
        auto& slot = channels_[t];
        if (!slot) slot = std::make_shared<Channel>();
        return *slot;
    }
    static void Compact(Channel& c) {
        if (c.depth > 0 || !c.dirty) return;
        std::erase_if(c.entries, [](const Entry& e) { return e.id == 0; });
        c.dirty = false;
    }

    std::unordered_map<std::type_index, std::shared_ptr<Channel>> channels_;
    ListenerId nextId_ = 0;
};

}  // namespace ks
