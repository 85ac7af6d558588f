#pragma once
#include <chrono>

namespace ks {

// A source of real (unscaled) time in seconds, from an arbitrary origin.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock's origin; never decreases.
    virtual double NowSeconds() const = 0;
};

// The machine's monotonic clock.
class SteadyClock final : public Clock {
public:
    SteadyClock() : origin_(std::chrono::steady_clock::now()) {}
    double NowSeconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin_).count();
    }

private:
    std::chrono::steady_clock::time_point origin_;
};

// A clock that moves only when told to: tests and headless runs.
class ManualClock final : public Clock {
public:
    double NowSeconds() const override { return now_; }
    // Moves time forward by `seconds` (negative values are ignored).
    void Advance(double seconds) {
        if (seconds > 0) now_ += seconds;
    }

private:
    double now_ = 0.0;
};

}  // namespace ks
