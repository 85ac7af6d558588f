#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The one form in which stored date-times travel: the decimal text of a signed 64-bit number holding
// the instant as UTC ticks (100 ns since 0001-01-01 00:00 UTC) with the top bit set to mark a local
// time, so stored values are negative. Instants are held as system_clock time points; local
// calendar fields come from the process time zone (TZ), read at each conversion.
class DateTimeCodec {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // Wall-clock fields of an instant in the local time zone.
    struct LocalFields {
        int year = 1, month = 1, day = 1;      // calendar date
        int hour = 0, minute = 0, second = 0;  // time of day
        int dayOfYear = 1;                     // 1 to 366
        bool operator==(const LocalFields&) const = default;
    };

    static constexpr int64_t kTicksPerSecond = 10'000'000;
    // Ticks at 9999-12-31 23:59:59.9999999, the last instant the form can carry.
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
    // Ticks at 1970-01-01 00:00 UTC.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    // The stored number for an instant: its UTC ticks with the local-time mark.
    static int64_t Encode(TimePoint instant);

    // The instant a stored number stands for; none when it is out of the form's range or outside
    // what a time point can hold (about years 1678 to 2262).
    static std::optional<TimePoint> Decode(int64_t value);

    // Encode as decimal text.
    static std::string ToText(TimePoint instant);

    // The instant in a stored text; none for anything that is not exactly such a number.
    static std::optional<TimePoint> FromText(std::string_view text);

    // Local wall-clock fields of an instant.
    static LocalFields ToLocal(TimePoint instant);
    // Days since 1970-01-01 of a civil date (proleptic Gregorian): the difference of two is the
    // number of calendar days between them, across month and year ends.
    static int64_t DaysFromCivil(int year, int month, int day);

    // The instant at these local wall-clock fields (day of year ignored). A wall time inside a
    // daylight-saving gap or overlap resolves as the C library does.
    static TimePoint FromLocal(const LocalFields& fields);

    // The instant at these UTC calendar fields (day of year ignored).
    static TimePoint FromUtc(const LocalFields& fields);
};
