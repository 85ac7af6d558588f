/*
 * Compares the wall clock with a stored high mark, so asking for the time may also write a
 * preference. Day differences are taken between local dates, whatever the time of day.
 */
#include "data/timers/ProfileClock.h"

#include <cstdint>
#include <optional>

#include "data/profile/PlayerPrefManager.h"
#include "platform/core/Log.h"
#include "platform/core/WallClock.h"

namespace {

int64_t LocalDayNumber(ProfileClock::TimePoint t) {
    const DateTimeCodec::LocalFields f = DateTimeCodec::ToLocal(t);
    return DateTimeCodec::DaysFromCivil(f.year, f.month, f.day);
}

}  // namespace

ProfileClock::TimePoint ProfileClock::WallNow() {
    return TimePoint(
        std::chrono::duration_cast<Duration>(std::chrono::milliseconds(ks::WallClock::NowUnixMillis())));
}

ProfileClock::TimePoint ProfileClock::Now() {
    const TimePoint wall = WallNow();
    const std::optional<TimePoint> mark = PlayerPrefManager::GetDateTime(PlayerPrefManager::keyLastSeenTime);
    if (mark && wall < *mark) {
        // With the mark at 12:00 and the wall clock at 10:00 the answer stays 12:00 until the wall
        // clock catches up.
        if (*mark - wall <= kMostHeldBack) return *mark;
        ks::Log::Info("clock: the device clock is more than a day behind the last time seen; following it");
    }
    // Progress under one second is not stored, which spares a write on every call; the last test
    // lets the mark drop.
    if (!mark || wall - *mark >= std::chrono::seconds(1) || wall < *mark)
        PlayerPrefManager::SetDateTime(PlayerPrefManager::keyLastSeenTime, wall);
    return wall;
}

int ProfileClock::LocalDayDifference(TimePoint from, TimePoint to) {
    return static_cast<int>(LocalDayNumber(to) - LocalDayNumber(from));
}
