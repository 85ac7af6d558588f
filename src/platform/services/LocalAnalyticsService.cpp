#include "platform/services/LocalAnalyticsService.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/WallClock.h"

namespace ks {

LocalAnalyticsService::LocalAnalyticsService(std::string path, Now now)
    : path_(std::move(path)), now_(std::move(now)) {}

void LocalAnalyticsService::LogEvent(std::string_view name) {
    Append("event", name);
}

void LocalAnalyticsService::LogScreen(std::string_view screen) {
    Append("screen", screen);
}

void LocalAnalyticsService::FetchAndActivate(std::function<void(bool activated)> done) {
    if (done) done(fetchActivates_);
}

LocalAnalyticsService::~LocalAnalyticsService() {
    Flush();
}

std::string LocalAnalyticsService::FormatUtc(int64_t unixMillis) {
    // Days to a civil date (proleptic Gregorian), so no time-zone state of the C library is read.
    int64_t ms = unixMillis % 1000, secs = unixMillis / 1000;
    if (ms < 0) ms += 1000, secs -= 1;
    int64_t days = secs / 86400, rem = secs % 86400;
    if (rem < 0) rem += 86400, days -= 1;
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t doe = days - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lld.%03lldZ",
                  static_cast<long long>(y), static_cast<long long>(m), static_cast<long long>(d),
                  static_cast<long long>(rem / 3600), static_cast<long long>(rem / 60 % 60),
                  static_cast<long long>(rem % 60), static_cast<long long>(ms));
    return text;
}

void LocalAnalyticsService::Append(std::string_view kind, std::string_view name) {
    // The json library escapes the name, so a quote or newline in it cannot break the line apart;
    // bytes that are not UTF-8 are replaced rather than thrown over.
    const nlohmann::json line = {{"time", FormatUtc(now_ ? now_() : WallClock::NowUnixMillis())},
                                 {std::string(kind), std::string(name)}};
    buffer_ += line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    buffer_ += '\n';
}

void LocalAnalyticsService::Update(double realSeconds) {
    if (realSeconds > 0) sinceFlush_ += realSeconds;
    if (sinceFlush_ < 1.0) return;
    Flush();
}

void LocalAnalyticsService::Flush() {
    sinceFlush_ = 0;
    if (buffer_.empty()) return;
    // Opened per write: no handle outlives the call if the folder goes away.
    std::ofstream out(path_, std::ios::app);
    if (out) out << buffer_;
    if (!out) {
        if (!warned_) Log::Warning("analytics: cannot write " + path_ + "; events are dropped");
        warned_ = true;
    }
    buffer_.clear();
}

}  // namespace ks
