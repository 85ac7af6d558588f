#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace ks {

class RoutineScheduler;

// A timed sequence written as a C++20 coroutine: `Routine I_Flash() { co_await WaitForSeconds(1); }`.
// Started on a behaviour (Behaviour::StartRoutine) or on the engine; it runs at once up to its first
// wait, then resumes from the scheduler once per frame, after the updates. A routine is resumed at the
// earliest in the frame after it suspended. Write routines as member or free functions taking their
// arguments by value: a capturing lambda coroutine would outlive its captures.
class Routine {
public:
    enum class Wait { None, NextFrame, GameSeconds, RealSeconds, Until, Child };

    struct promise_type {
        Wait wait = Wait::None;
        double until = 0.0;
        long long frame = 0;
        std::function<bool()> condition;
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<promise_type> parent;

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    // True when this owns a coroutine that has not finished.
    bool IsPending() const { return h_ && !h_.done(); }
    // Gives up ownership of the coroutine (the scheduler takes it).
    Handle Release() { return std::exchange(h_, {}); }

    // Awaiting a routine runs it as a child: the parent resumes, in the same frame, when it ends.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    void Destroy() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.h_ || child.h_.done(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
};
inline Routine::ChildAwaiter Routine::operator co_await() && {
    return ChildAwaiter{std::move(*this)};
}

// Awaitables. Game-time waits are frozen while the time scale is 0; real-time waits go on.
struct WaitForSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Something that finishes later (a scene load); await it with `co_await WaitFor(op)`.
struct AsyncOperation {
    float progress = 0.0f;
    bool isDone = false;
};
inline WaitUntil WaitFor(std::shared_ptr<AsyncOperation> op) {
    return WaitUntil{[op] { return !op || op->isDone; }};
}

}  // namespace ks
