/*
 * Sends each log line to up to three places in turn: stderr unless muted, an append-only file if
 * one is open, then the sink. The setters change one shared state that Write reads on each call.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <fstream>
#include <memory>

namespace ks {
namespace {

struct LogState {
    Log::Sink sink;
    bool quiet = false;
    std::unique_ptr<std::ofstream> file;
};

// Built on first use, so logging also works from the constructors of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    if (!s.quiet) {
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                     message.data());
    }
    // A file that failed to open tests false here, so its lines are skipped.
    if (s.file && *s.file) {
        *s.file << '[' << LevelName(level) << "] " << message << '\n';
        s.file->flush();
    }
    if (s.sink) s.sink(level, message);
}

void Log::SetSink(Sink sink) {
    State().sink = std::move(sink);
}
void Log::SetQuiet(bool quiet) {
    State().quiet = quiet;
}

void Log::SetFile(const std::string& path) {
    LogState& s = State();
    s.file.reset();
    if (!path.empty()) s.file = std::make_unique<std::ofstream>(path, std::ios::app);
}

}  // namespace ks
