/*
 * Supplies the current instant in Unix milliseconds, from an installed source or else the system
 * clock, and converts instants to and from local calendar fields through the C library. The source
 * is one process-wide slot shared by all callers.
 */
#include "platform/core/WallClock.h"

#include <chrono>
#include <ctime>

namespace ks {
namespace {
WallClock::Source& SourceSlot() {
    static WallClock::Source source;
    return source;
}

// Floor division, so instants before 1970 split into seconds and milliseconds correctly.
int64_t FloorDiv(int64_t a, int64_t b) {
    // Plain division truncates -1 / 1000 to 0; the remainder and differing signs take off one
    // more, giving -1.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
}  // namespace

int64_t WallClock::NowUnixMillis() {
    if (SourceSlot()) return SourceSlot()();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void WallClock::SetSource(Source source) {
    SourceSlot() = std::move(source);
}

LocalDateTime WallClock::ToLocal(int64_t unixMillis) {
    const int64_t secs = FloorDiv(unixMillis, 1000);
    const time_t t = static_cast<time_t>(secs);
    std::tm tm{};
    localtime_r(&t, &tm);
    LocalDateTime d;
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    // For -1 ms, secs is -1 and this leaves 999, so the field stays within 0..999.
    d.millisecond = static_cast<int>(unixMillis - secs * 1000);
    d.weekday = tm.tm_wday;
    d.utcOffsetSeconds = static_cast<int>(tm.tm_gmtoff);
    return d;
}

int64_t WallClock::FromLocal(const LocalDateTime& local) {
    std::tm tm{};
    tm.tm_year = local.year - 1900;
    tm.tm_mon = local.month - 1;
    tm.tm_mday = local.day;
    tm.tm_hour = local.hour;
    tm.tm_min = local.minute;
    tm.tm_sec = local.second;
    // A negative value makes mktime work out whether daylight saving applies.
    tm.tm_isdst = -1;
    const time_t t = mktime(&tm);
    return static_cast<int64_t>(t) * 1000 + local.millisecond;
}

}  // namespace ks
