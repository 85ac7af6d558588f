#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace ks {

enum class LogLevel { Debug, Info, Warning, Error };

// The game's log. Lines go to stderr and, once a data folder is known, to a log file there.
// Tests may install a sink to read what was logged.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    // Replaces the extra sink (empty function removes it). Stderr output stays unless muted.
    static void SetSink(Sink sink);
    // Mutes stderr output (tests use this to keep their output readable).
    static void SetQuiet(bool quiet);
    // Appends every later line to this file as well; empty path closes it.
    static void SetFile(const std::string& path);
};

}  // namespace ks

// Debug lines: compiled to nothing in release (NDEBUG) builds; the argument is not evaluated there.
#ifdef NDEBUG
#define KS_DEBUG(msg) ((void)0)
#else
#define KS_DEBUG(msg) ::ks::Log::Write(::ks::LogLevel::Debug, (msg))
#endif
