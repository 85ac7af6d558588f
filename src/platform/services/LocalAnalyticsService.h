#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/services/AnalyticsService.h"

namespace ks {

// The stand-in for a real analytics provider: every event and screen is appended to a file as one
// JSON line ({"time":"2026-12-24T05:40:45.120Z","event":"LEVEL_1_WIN"}, a screen as "screen"), so a
// run can be read back. Lines are kept in memory and written every second (Update), on pause and
// when the service goes (the game's quit). The remote configuration has nothing to fetch; its
// outcome is scripted (activated unless told not to).
class LocalAnalyticsService final : public AnalyticsService {
public:
    using Now = std::function<int64_t()>;  // milliseconds since 1970-01-01 UTC

    // Appends to the file at `path` (made on the first line). `now` stamps the lines; empty reads the
    // wall clock.
    explicit LocalAnalyticsService(std::string path, Now now = {});
    // Writes what is still kept.
    ~LocalAnalyticsService() override;
    LocalAnalyticsService(const LocalAnalyticsService&) = delete;
    LocalAnalyticsService& operator=(const LocalAnalyticsService&) = delete;

    void LogEvent(std::string_view name) override;
    void LogScreen(std::string_view screen) override;
    // Calls `done` at once with the scripted outcome.
    void FetchAndActivate(std::function<void(bool activated)> done) override;

    // Writes the kept lines once a second of real time has gone by since the last write.
    void Update(double realSeconds);
    // Writes the kept lines now (pause, quit).
    void Flush();
    // UTC ISO-8601 with milliseconds, as the lines carry it.
    static std::string FormatUtc(int64_t unixMillis);

    // The outcome the next fetches report.
    void SetFetchOutcome(bool activated) { fetchActivates_ = activated; }
    // The file lines go to.
    const std::string& GetPath() const { return path_; }

private:
    void Append(std::string_view kind, std::string_view name);

    std::string buffer_;
    double sinceFlush_ = 0;
    std::string path_;
    Now now_;
    bool fetchActivates_ = true;
    bool warned_ = false;
};

}  // namespace ks
