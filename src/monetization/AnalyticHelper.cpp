#include "monetization/AnalyticHelper.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace {

AnalyticHelper::Sink& CurrentSink() {
    static AnalyticHelper::Sink sink;
    return sink;
}

}  // namespace

void AnalyticHelper::LogEvent(std::string_view eventName, const std::vector<std::string>& /*args*/) {
    // A failing service never reaches the game: its error goes to the log and play goes on.
    try {
        if (CurrentSink()) CurrentSink()(eventName);
    } catch (const std::exception& e) {
        ks::Log::Warning("analytics: " + std::string(eventName) + " not sent: " + e.what());
    } catch (...) {
        ks::Log::Warning("analytics: " + std::string(eventName) + " not sent");
    }
    ks::Log::Info("analytics: " + std::string(eventName));
}

void AnalyticHelper::LogScreen(std::string_view screen) {
    ks::Log::Info("analytics screen: " + std::string(screen));
}

void AnalyticHelper::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}
