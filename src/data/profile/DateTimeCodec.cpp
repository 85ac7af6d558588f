/*
 * Converts system_clock instants to and from marked tick numbers, their decimal text and calendar
 * fields. ToText and FromText wrap Encode and Decode, which shift between the Unix epoch and tick
 * zero. Encode clamps an instant that is out of range, whereas Decode rejects such a number.
 */
#include "data/profile/DateTimeCodec.h"

#include <charconv>
#include <ctime>

namespace {

constexpr uint64_t kLocalMark = 0x8000000000000000ULL;
// The two top bits carry the kind (local, UTC, or local in a repeated daylight-saving hour).
constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFULL;

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// tm counts years from 1900 and both months and year days from 0, so 124, 0 and 0 become year
// 2024, month 1 and day of year 1.
DateTimeCodec::LocalFields FieldsFromTm(const std::tm& tm) {
    return DateTimeCodec::LocalFields{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,    tm.tm_hour,
                                      tm.tm_min,         tm.tm_sec,     tm.tm_yday + 1};
}

}  // namespace

int64_t DateTimeCodec::Encode(TimePoint instant) {
    // floor also rounds towards the past before 1970: 50 ns before the epoch is tick -1, where a
    // plain cast would give 0.
    int64_t ticks = std::chrono::floor<Ticks>(instant.time_since_epoch()).count() + kUnixEpochTicks;
    if (ticks < 0) ticks = 0;
    if (ticks > kMaxTicks) ticks = kMaxTicks;
    return static_cast<int64_t>(static_cast<uint64_t>(ticks) | kLocalMark);
}

std::optional<DateTimeCodec::TimePoint> DateTimeCodec::Decode(int64_t value) {
    // Dropping both top bits makes the result non-negative, so only the upper limit needs a test.
    auto ticks = static_cast<int64_t>(static_cast<uint64_t>(value) & kTicksMask);
    if (ticks > kMaxTicks) return std::nullopt;
    // A time point in nanoseconds spans only about 1678 to 2262; anything outside cannot be held.
    constexpr int64_t kSpan = std::chrono::duration_cast<Ticks>(TimePoint::duration::max()).count() - 1;
    // Must come before the cast, which multiplies ticks by 100 to reach nanoseconds and would
    // overflow.
    if (ticks - kUnixEpochTicks > kSpan || ticks - kUnixEpochTicks < -kSpan) return std::nullopt;
    auto since = Ticks(ticks - kUnixEpochTicks);
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(since));
}

std::string DateTimeCodec::ToText(TimePoint instant) {
    return std::to_string(Encode(instant));
}

std::optional<DateTimeCodec::TimePoint> DateTimeCodec::FromText(std::string_view text) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12x" parses as 12 and only the
    // end test rejects it.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return Decode(value);
}

DateTimeCodec::LocalFields DateTimeCodec::ToLocal(TimePoint instant) {
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(instant));
    std::tm tm{};
    tzset();
    localtime_r(&t, &tm);
    return FieldsFromTm(tm);
}

DateTimeCodec::TimePoint DateTimeCodec::FromLocal(const LocalFields& f) {
    std::tm tm{};
    tm.tm_year = f.year - 1900;
    tm.tm_mon = f.month - 1;
    tm.tm_mday = f.day;
    tm.tm_hour = f.hour;
    tm.tm_min = f.minute;
    tm.tm_sec = f.second;
    // A negative flag makes mktime work out for itself whether daylight saving applies.
    tm.tm_isdst = -1;
    tzset();
    return std::chrono::system_clock::from_time_t(mktime(&tm));
}

DateTimeCodec::TimePoint DateTimeCodec::FromUtc(const LocalFields& f) {
    using namespace std::chrono;
    // The month must be 1 to 12, but a day past the month's end carries over: 31 April becomes 1
    // May.
    sys_days days = year_month_day(year(f.year), month(static_cast<unsigned>(f.month)),
                                   day(static_cast<unsigned>(f.day)));
    return TimePoint(days) + hours(f.hour) + minutes(f.minute) + seconds(f.second);
}

// Years are counted from March, which puts the leap day last. For 1970-01-01, y becomes 1969, era
// 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 - 719468 gives 0.
int64_t DateTimeCodec::DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}
