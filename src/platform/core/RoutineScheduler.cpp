/*
 * Drives coroutines from one list of entries. Start runs a routine up to its first wait, the
 * awaitables note in its promise what it waits for, and Tick tests that note in later frames and
 * resumes the routine. The awaitables reach the clock through g_current, which Resume sets around
 * each resumption. Stopping has two stages: an entry is flagged at once, but its coroutine is
 * destroyed only when it is not executing, and the entry leaves the list only when no tick or
 * resume is under way.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>

namespace ks {
namespace {

RoutineScheduler* g_current = nullptr;

// Marks the scheduler in charge while a routine runs, restoring the previous one afterwards.
struct CurrentScope {
    RoutineScheduler* previous;
    explicit CurrentScope(RoutineScheduler* s) : previous(g_current) { g_current = s; }
    ~CurrentScope() { g_current = previous; }
};

void Suspend(Routine::Handle h, Routine::Wait wait) {
    auto& p = h.promise();
    p.wait = wait;
    p.frame = g_current ? g_current->Frame() : 0;
}

}  // namespace

RoutineScheduler* RoutineScheduler::Current() {
    return g_current;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    Suspend(h, Routine::Wait::GameSeconds);
    // Started at game time 2.0 with 1.5 seconds, the wait ends in the first tick that sees 3.5 or
    // more.
    h.promise().until = (g_current ? g_current->GameTime() : 0.0) + seconds;
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    Suspend(h, Routine::Wait::RealSeconds);
    h.promise().until = (g_current ? g_current->RealTime() : 0.0) + seconds;
}
void NextFrame::await_suspend(Routine::Handle h) const {
    Suspend(h, Routine::Wait::NextFrame);
}
void WaitUntil::await_suspend(Routine::Handle h) const {
    Suspend(h, Routine::Wait::Until);
    h.promise().condition = condition;
}

// Runs the child inside the parent's own resume. Returning true leaves the parent suspended,
// linked to the child so that Step can find the innermost waiting routine.
bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    Handle c = child.h_;
    c.promise().parent = parent;
    c.resume();
    if (c.done()) return false;  // finished at once: the parent goes straight on
    parent.promise().wait = Wait::Child;
    parent.promise().child = c;
    return true;
}

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

RoutineId RoutineScheduler::Start(Routine routine, const Object* owner) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    auto e = std::make_unique<Entry>();
    e->id = ++nextId_;
    e->handle = h;
    e->owner = owner;
    if (owner) e->ownerLife = owner->Life();
    Entry* raw = e.get();
    entries_.push_back(std::move(e));
    Resume(*raw, h);
    // The entry still exists even if the routine stopped itself, because Compact removes nothing
    // while executing_ is above zero.
    if (raw->stopped || h.done()) {
        RoutineId none = 0;
        Kill(*raw);
        Compact();
        return none;
    }
    return raw->id;
}

void RoutineScheduler::Resume(Entry& e, Routine::Handle h) {
    CurrentScope scope(this);
    e.executing = true;
    ++executing_;
    h.promise().wait = Routine::Wait::None;
    h.resume();
    --executing_;
    e.executing = false;
}

bool RoutineScheduler::Ready(const Routine::promise_type& p) const {
    // A wait noted in frame 10 is first considered in frame 11, so even a zero-second wait or a
    // condition that is already true costs a frame.
    if (p.wait != Routine::Wait::None && Frame() <= p.frame) return false;
    switch (p.wait) {
        case Routine::Wait::None:
            return true;
        case Routine::Wait::NextFrame:
            return true;
        case Routine::Wait::GameSeconds:
            return GameTime() >= p.until;
        case Routine::Wait::RealSeconds:
            return RealTime() >= p.until;
        case Routine::Wait::Until:
            return !p.condition || p.condition();
        case Routine::Wait::Child:
            return false;
    }
    return false;
}

void RoutineScheduler::Step(Entry& e) {
    for (;;) {
        if (e.stopped) return;
        if (e.ownerLife && !e.ownerLife->alive) {
            e.stopped = true;
            return;
        }
        // Only the innermost child is resumed; the routines above it are all waiting on a child.
        Routine::Handle leaf = e.handle;
        while (leaf.promise().wait == Routine::Wait::Child) leaf = leaf.promise().child;
        if (!Ready(leaf.promise())) return;
        Resume(e, leaf);
        if (e.stopped || !leaf.done() || leaf == e.handle) return;
        // A child ended: its parent goes on in this same frame.
        Routine::Handle parent = leaf.promise().parent;
        parent.promise().wait = Routine::Wait::None;
        parent.promise().child = {};
    }
}

void RoutineScheduler::Tick() {
    ++ticking_;
    // Routines started during the tick land past n and have already run to their first wait.
    // Entries are held by pointer, so growth of the list does not move e.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (!e.stopped) Step(e);
        // The flag is tested first because a stopped entry may already have an empty handle, on
        // which done() must not be called.
        if (e.stopped || e.handle.done()) Kill(e);
    }
    --ticking_;
    Compact();
}

// Destroying the outermost coroutine also destroys its children, since each child is owned by the
// awaiter in its parent's frame.
void RoutineScheduler::Kill(Entry& e) {
    e.stopped = true;
    if (e.executing || !e.handle) return;  // destroyed once it yields back to us
    e.handle.destroy();
    e.handle = {};
}

void RoutineScheduler::Compact() {
    if (ticking_ > 0 || executing_ > 0) return;
    for (auto& e : entries_)
        if (e->stopped && e->handle) Kill(*e);
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->stopped && !e->handle; });
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : entries_)
        if (e->id == id && !e->stopped) Kill(*e);
    Compact();
}

// A null owner matches the routines that were started without one.
void RoutineScheduler::StopAll(const Object* owner) {
    for (auto& e : entries_)
        if (e->owner == owner && !e->stopped) Kill(*e);
    Compact();
}

void RoutineScheduler::StopEverything() {
    for (auto& e : entries_)
        if (!e->stopped) Kill(*e);
    Compact();
}

size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (auto& e : entries_) n += !e->stopped;
    return n;
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    for (auto& e : entries_)
        if (e->id == id) return !e->stopped;
    return false;
}

}  // namespace ks
