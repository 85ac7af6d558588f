#pragma once
#include <string>

namespace ks {

// File-level care of the settings database: telling ours from anything else without writing to it,
// moving an unusable file aside, and making a fresh file that appears whole or not at all.
class SettingsFile {
public:
    // Written into the database header so that a foreign SQLite file is never mistaken for ours.
    static constexpr int kApplicationId = 0x4B534F4C;
    // Layout of the settings table; a file with a higher number comes from a newer game.
    static constexpr int kSchemaVersion = 1;

    enum class State { Missing, Ours, Foreign };

    struct Inspection {
        State state = State::Missing;
        std::string reason;  // for Foreign: what is wrong with the file
    };

    // Reads only the file's header bytes: SQLite's magic and our application id.
    static Inspection Inspect(const std::string& path);

    // Renames `path` (and its -wal, -shm and -journal companions, which belong with it) to the first
    // free "<path>.broken-<n>". Contents are not touched. Returns the new name, or "" with `*error`.
    static std::string SetAside(const std::string& path, std::string* error);

    // Builds an empty settings database beside `path` and renames it into place, so that a process
    // killed half way leaves either no file or a complete one. False with `*error` on failure.
    static bool CreateFresh(const std::string& path, std::string* error);
};

}  // namespace ks
