#pragma once
#include <cstdint>
#include <functional>

namespace ks {

// A calendar date and time in the machine's local time zone.
struct LocalDateTime {
    int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
    int millisecond = 0;
    int weekday = 4;           // 0 = Sunday
    int utcOffsetSeconds = 0;  // local minus UTC at this instant
};

// The date and time of day. Reads the system clock unless a test installs its own source.
class WallClock {
public:
    using Source = std::function<int64_t()>;  // milliseconds since 1970-01-01 UTC

    // Milliseconds since 1970-01-01 UTC.
    static int64_t NowUnixMillis();
    // Now, in local time.
    static LocalDateTime NowLocal() { return ToLocal(NowUnixMillis()); }
    // Installs a replacement source (empty function restores the system clock).
    static void SetSource(Source source);
    // Converts an instant to local time (the TZ rules of the process).
    static LocalDateTime ToLocal(int64_t unixMillis);
    // Converts a local time back to an instant; an hour skipped by a daylight-saving change is
    // resolved the way the C library resolves it.
    static int64_t FromLocal(const LocalDateTime& local);
};

}  // namespace ks
