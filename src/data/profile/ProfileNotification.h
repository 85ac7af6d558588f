#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Object.h"

// One profile-change notification: a multicast callback whose every listener belongs to an owner
// (a screen, a display). The profile outlives every screen, so a listener is never called once its
// owner is destroyed, and an owner holds one listener per notification: a display set up twice still
// hears each change once.
template <class Arg>
class ProfileNotification {
public:
    using Fn = std::function<void(Arg)>;

    // Makes `fn` the listener of `owner`, replacing the one it had.
    void Add(const ks::Object& owner, Fn fn) {
        for (Entry& e : entries_)
            if (e.owner == &owner && e.life == owner.Life()) {
                e.fn = std::move(fn);
                return;
            }
        entries_.push_back({++nextId_, &owner, owner.Life(), std::move(fn)});
    }
    // Removes the listener of `owner` (nothing happens when it has none).
    void Remove(const ks::Object& owner) {
        std::erase_if(entries_, [&owner](const Entry& e) { return e.owner == &owner; });
    }
    // Calls the listeners present when the call began whose owners are alive and that were not
    // removed meanwhile; a listener may add or remove listeners. Listeners of dead owners are dropped.
    void Raise(Arg arg) {
        std::erase_if(entries_, [](const Entry& e) { return !e.life->alive; });
        std::vector<uint64_t> ids;
        ids.reserve(entries_.size());
        for (const Entry& e : entries_) ids.push_back(e.id);
        for (uint64_t id : ids) {
            auto it =
                std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
            if (it == entries_.end() || !it->life->alive) continue;
            Fn fn = it->fn;  // copy: the listener may change the list
            fn(arg);
        }
    }
    // Whether a living owner listens.
    bool HasListeners() const {
        return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.life->alive; });
    }
    // Forgets every listener.
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        uint64_t id;
        const ks::Object* owner;
        std::shared_ptr<ks::LifeToken> life;
        Fn fn;
    };
    std::vector<Entry> entries_;
    uint64_t nextId_ = 0;
};
