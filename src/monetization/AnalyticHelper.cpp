/*
 * Passes event and screen names to two replaceable sinks and to the log. Both reporting methods
 * send through SendSafely, which skips an empty sink and turns an exception from a sink into a
 * warning.
 */
#include "monetization/AnalyticHelper.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace {

// Built on first use, so a sink can be set even while globals in other files are being
// constructed.
AnalyticHelper::Sink& CurrentSink() {
    static AnalyticHelper::Sink sink;
    return sink;
}

AnalyticHelper::Sink& CurrentScreenSink() {
    static AnalyticHelper::Sink sink;
    return sink;
}

// A failing service never reaches the game: its error goes to the log and play goes on.
void SendSafely(const AnalyticHelper::Sink& sink, std::string_view what, std::string_view name) {
    try {
        if (sink) sink(name);
    } catch (const std::exception& e) {
        ks::Log::Warning("analytics: " + std::string(what) + std::string(name) + " not sent: " + e.what());
    } catch (...) {
        ks::Log::Warning("analytics: " + std::string(what) + std::string(name) + " not sent");
    }
}

}  // namespace

void AnalyticHelper::LogEvent(std::string_view eventName, const std::vector<std::string>& /*args*/) {
    // The log line below is written whether or not the sink took the event.
    SendSafely(CurrentSink(), "", eventName);
    ks::Log::Info("analytics: " + std::string(eventName));
}

void AnalyticHelper::LogScreen(std::string_view screen) {
    SendSafely(CurrentScreenSink(), "screen ", screen);
    ks::Log::Info("analytics screen: " + std::string(screen));
}

void AnalyticHelper::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

void AnalyticHelper::SetScreenSink(Sink sink) {
    CurrentScreenSink() = std::move(sink);
}
