#pragma once
#include <chrono>

#include "data/profile/DateTimeCodec.h"

// The one "now" of every timer of the profile (the day counters, the regeneration counters). It
// never goes below the latest wall-clock time the game has seen (stored under keyLastSeenTime), so
// setting the device clock back renews nothing and lengthens no countdown. A clock more than a day
// behind the mark is taken as a clock that was wrong and has been put right: the mark follows it,
// so a player is never held back by more than a day.
class ProfileClock {
public:
    using TimePoint = DateTimeCodec::TimePoint;
    using Duration = std::chrono::system_clock::duration;

    // How far behind the mark the wall clock may fall before the mark gives way.
    static constexpr std::chrono::hours kMostHeldBack{24};

    // Now for the timers: the wall clock, or the mark when the wall clock is behind it by a day at
    // most. Raises the stored mark when the wall clock passed it (by a whole second or more).
    static TimePoint Now();
    // The wall clock itself (ks::WallClock, which tests and the script command replace).
    static TimePoint WallNow();
    // Days between the local calendar dates of two instants (later minus earlier is positive).
    static int LocalDayDifference(TimePoint from, TimePoint to);
};
