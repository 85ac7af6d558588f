#include "data/timers/ProfileClock.h"

#include <cstdint>
#include <optional>

#include "data/profile/PlayerPrefManager.h"
#include "platform/core/Log.h"
#include "platform/core/WallClock.h"

namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int64_t LocalDayNumber(ProfileClock::TimePoint t) {
    const DateTimeCodec::LocalFields f = DateTimeCodec::ToLocal(t);
    return DaysFromCivil(f.year, f.month, f.day);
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
        if (*mark - wall <= kMostHeldBack) return *mark;
        ks::Log::Info("clock: the device clock is more than a day behind the last time seen; following it");
    }
    if (!mark || wall - *mark >= std::chrono::seconds(1) || wall < *mark)
        PlayerPrefManager::SetDateTime(PlayerPrefManager::keyLastSeenTime, wall);
    return wall;
}

int ProfileClock::LocalDayDifference(TimePoint from, TimePoint to) {
    return static_cast<int>(LocalDayNumber(to) - LocalDayNumber(from));
}
