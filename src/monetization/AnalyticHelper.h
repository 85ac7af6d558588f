#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The one place that reports named game events to analytics. Events carry a name only; sending
// never blocks or fails the caller.
class AnalyticHelper {
public:
    using Sink = std::function<void(std::string_view eventName)>;

    // Reports one event (`args` is accepted and not sent). Written to the log and to the sink.
    static void LogEvent(std::string_view eventName, const std::vector<std::string>& args = {});
    // Reports the current screen under the same name for screen and class: written to the log and
    // to the screen sink (the analytics service's "set the current screen").
    static void LogScreen(std::string_view screen);
    // Where events go besides the log (the analytics service, or a test); empty removes it.
    static void SetSink(Sink sink);
    // Where screens go besides the log; empty removes it.
    static void SetScreenSink(Sink sink);
};
