/*
 * Measures how far a stored moment lies behind the current time, in local calendar days or in
 * hours. Each question reads the clock afresh and changes nothing in the moment, so a new day
 * keeps being reported until SaveToday is called.
 */
#include "data/timers/DayPlayCounter.h"

#include <chrono>
#include <utility>

#include "data/profile/PlayerPrefManager.h"
#include "platform/core/Log.h"

DayPlayCounter::DayPlayCounter(std::string key) : keySaveDay(std::move(key)) {
    const TimePoint now = ProfileClock::Now();
    const std::optional<TimePoint> saved = PlayerPrefManager::GetDateTime(keySaveDay);
    if (!saved) {
        SaveToday();
        return;
    }
    savedDateTime = *saved;
    if (ProfileClock::LocalDayDifference(savedDateTime, now) < 0) {
        ks::Log::Info("day counter \"" + keySaveDay +
                      "\": the saved day is after today; starting from today");
        SaveToday();
    }
}

bool DayPlayCounter::IsNextDayCome() const {
    return GetDayRange() > 0;
}

int DayPlayCounter::GetDayRange() const {
    return ProfileClock::LocalDayDifference(savedDateTime, ProfileClock::Now());
}

// Saved at 23:00 and asked at 01:00 the next day, this gives 2 while GetDayRange gives 1.
int DayPlayCounter::GetHourRange() const {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::hours>(ProfileClock::Now() - savedDateTime).count());
}

void DayPlayCounter::SaveToday() {
    savedDateTime = ProfileClock::Now();
    PlayerPrefManager::SetDateTime(keySaveDay, savedDateTime);
}
