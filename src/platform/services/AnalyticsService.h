#pragma once
#include <functional>
#include <string_view>

namespace ks {

// The analytics and remote-configuration service the game reports to. Reporting never blocks the
// caller and never fails it: a service that cannot deliver drops the event and says so in the log.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // Records one named event.
    virtual void LogEvent(std::string_view name) = 0;
    // Records the screen now shown.
    virtual void LogScreen(std::string_view screen) = 0;
    // Fetches the remote configuration and activates it, then calls `done` with whether that
    // worked. The game reads no value from it.
    virtual void FetchAndActivate(std::function<void(bool activated)> done) = 0;
};

}  // namespace ks
