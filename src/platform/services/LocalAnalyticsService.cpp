#include "platform/services/LocalAnalyticsService.h"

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

void LocalAnalyticsService::Append(std::string_view kind, std::string_view name) {
    // Opened per line: events are rare, and no handle outlives the call if the folder goes away.
    std::ofstream out(path_, std::ios::app);
    if (!out) {
        if (!warned_) Log::Warning("analytics: cannot write " + path_ + "; events are dropped");
        warned_ = true;
        return;
    }
    // The json library escapes the name, so a quote or newline in it cannot break the line apart;
    // bytes that are not UTF-8 are replaced rather than thrown over.
    const nlohmann::json line = {{"kind", std::string(kind)},
                                 {"name", std::string(name)},
                                 {"unix_ms", now_ ? now_() : WallClock::NowUnixMillis()}};
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace ks
