/*
 * Gives storage tests a private folder, a captured log and whole-file byte access. Both classes
 * take effect when constructed and undo it when destroyed, so the order of declaration in a test
 * decides what is undone first.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace ks::test {

// A fresh folder under the system temp folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp rewrites the X's in place, so it needs a writable buffer. On failure path_ stays
        // empty and the destructor removes nothing.
        std::string pattern = (std::filesystem::temp_directory_path() / "ks-storage-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }

private:
    std::string path_;
};

// Keeps test output readable and collects what the code logged.
class LogCapture {
public:
    LogCapture() {
        Log::SetQuiet(true);
        // The sink holds this, hence no copies and the reset in the destructor.
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Warning) lines_.emplace_back(line);
        });
    }
    ~LogCapture() {
        Log::SetSink({});
        Log::SetQuiet(false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Warnings and errors so far.
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

// A file that cannot be opened reads as an empty string.
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream closes, and so flushes, at the end of the statement.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace ks::test
