#include "monetization/AnalyticHelper.h"

#include "platform/core/Log.h"

namespace {

AnalyticHelper::Sink& CurrentSink() {
    static AnalyticHelper::Sink sink;
    return sink;
}

}  // namespace

void AnalyticHelper::LogEvent(std::string_view eventName, const std::vector<std::string>& /*args*/) {
    ks::Log::Info("analytics: " + std::string(eventName));
    if (CurrentSink()) CurrentSink()(eventName);
}

void AnalyticHelper::LogScreen(std::string_view screen) {
    ks::Log::Info("analytics screen: " + std::string(screen));
}

void AnalyticHelper::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}
