#pragma once
#include <string>

#include "data/timers/ProfileClock.h"

// Remembers a moment under one stored key and tells whether a new calendar day has begun since. Its
// "now" is ProfileClock::Now, so a clock set back renews nothing.
class DayPlayCounter {
public:
    using TimePoint = ProfileClock::TimePoint;

    // Reads the key; absent (or unreadable), it stores now. A saved day later than today (a clock
    // that was wrong ahead and has been put right) is moved back to today without a renewal, so
    // the next calendar day renews again.
    explicit DayPlayCounter(std::string key);

    // True when today's local date is later than the saved one.
    bool IsNextDayCome() const;
    // Local calendar days from the saved date to today (across year ends too).
    int GetDayRange() const;
    // Whole hours from the saved moment to now, truncated.
    int GetHourRange() const;
    // Saves now as the moment.
    void SaveToday();
    TimePoint GetSaveDate() const { return savedDateTime; }

    std::string keySaveDay;
    TimePoint savedDateTime;
};
