/*
 * Judges, renames and builds the settings file with plain file calls, using SQLite only to fill a
 * new database. Inspect reads the header without opening a connection, SetAside moves a file and
 * its companions to a free name, and CreateFresh builds under a temporary name, syncs, then
 * renames into place, calling SetAside itself when stray companions lie beside the target. Names
 * are checked first and used later, so the caller must keep other processes out of the folder, as
 * Settings::Open does with its lock.
 */
#include "platform/storage/SettingsFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace ks {
namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 3> kCompanions = {"-wal", "-shm", "-journal"};
constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero: the first 16 header bytes
constexpr int kHeaderSize = 100;
constexpr int kApplicationIdOffset = 68;

// Looks at the path itself without following a link, so a dangling link counts as existing, and so
// does a path whose status cannot be read.
bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// A rename is only durable once the folder holding it is synced.
void SyncFolderOf(const std::string& path) {
    const std::string folder = fs::path(path).parent_path().string();
    int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

bool SyncFile(const std::string& path) {
    int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = fsync(fd) == 0;
    close(fd);
    return ok;
}

void RemoveWithCompanions(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    for (const char* suffix : kCompanions) fs::remove(path + suffix, ec);
}

bool Fail(std::string* error, const std::string& message) {
    if (error != nullptr) *error = message;
    return false;
}

// The value column has no declared type, so SQLite keeps each value in the storage class it was
// bound with, which SqliteSettings compares on reading.
bool BuildEmptyDatabase(const std::string& path, std::string* error) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        // Table and markers in one transaction, then WAL, which the header then remembers.
        const std::string sql =
            "PRAGMA synchronous=FULL;"
            "BEGIN;"
            "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT "
            "ROWID;"
            "PRAGMA application_id=" +
            std::to_string(SettingsFile::kApplicationId) +
            ";"
            "PRAGMA user_version=" +
            std::to_string(SettingsFile::kSchemaVersion) +
            ";"
            "COMMIT;"
            "PRAGMA journal_mode=WAL;";
        rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    const std::string why = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
    // Closing the last connection folds the -wal into the main file and removes it, which leaves
    // CreateFresh a single file to rename. The error text belongs to the connection and is copied
    // before this.
    sqlite3_close(db);
    if (rc != SQLITE_OK) return Fail(error, "cannot create settings file '" + path + "': " + why);
    return true;
}

}  // namespace

SettingsFile::Inspection SettingsFile::Inspect(const std::string& path) {
    Inspection result;
    if (!Exists(path)) return result;
    result.state = State::Foreign;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        result.reason = "it is not a regular file";
        return result;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        result.reason = std::string("it cannot be read: ") + std::strerror(errno);
        return result;
    }
    std::array<unsigned char, kHeaderSize> header{};
    const size_t got = std::fread(header.data(), 1, header.size(), file);
    std::fclose(file);
    // A database has a full 100-byte header, so a shorter file fails even if it starts with the
    // magic.
    if (got < header.size() || std::memcmp(header.data(), kMagic, sizeof kMagic) != 0) {
        result.reason = got == 0 ? "it is empty" : "it is not an SQLite database";
        return result;
    }
    const unsigned char* id = header.data() + kApplicationIdOffset;
    // The header stores the id big-endian: bytes 4B 53 4F 4C give 0x4B534F4C whatever the byte
    // order of the machine.
    const unsigned value = (unsigned{id[0]} << 24) | (unsigned{id[1]} << 16) | (unsigned{id[2]} << 8) | id[3];
    if (value != static_cast<unsigned>(kApplicationId)) {
        result.reason =
            "it is an SQLite database of another program (application id " + std::to_string(value) + ")";
        return result;
    }
    result.state = State::Ours;
    return result;
}

std::string SettingsFile::SetAside(const std::string& path, std::string* error) {
    std::string aside;
    // A number is free only when no companion uses it either: with .broken-1 present and just
    // .broken-2-wal left over, the result is .broken-3, so no earlier file is overwritten.
    for (int n = 1; aside.empty(); ++n) {
        const std::string candidate = path + ".broken-" + std::to_string(n);
        bool taken = Exists(candidate);
        for (const char* suffix : kCompanions) taken = taken || Exists(candidate + suffix);
        if (!taken) aside = candidate;
    }
    std::error_code ec;
    // The file may be absent, because CreateFresh also calls this for leftover companions alone.
    if (Exists(path)) {
        fs::rename(path, aside, ec);
        if (ec) {
            Fail(error, "cannot rename '" + path + "' to '" + aside + "': " + ec.message());
            return "";
        }
    }
    // Companions travel with the file: a stale -wal left behind would be replayed into the fresh one.
    for (const char* suffix : kCompanions) {
        if (Exists(path + suffix)) fs::rename(path + suffix, aside + suffix, ec);
    }
    SyncFolderOf(path);
    return aside;
}

bool SettingsFile::CreateFresh(const std::string& path, std::string* error) {
    // Companions of a file that no longer exists would be applied to the new one; keep them aside.
    bool orphans = false;
    for (const char* suffix : kCompanions) orphans = orphans || Exists(path + suffix);
    if (orphans && SetAside(path, error).empty()) return false;

    // Both names lie in one folder, so the rename stays within one file system and swaps the name
    // in a single step.
    const std::string building = path + ".new";
    RemoveWithCompanions(building);  // left over from a process killed while creating
    if (!BuildEmptyDatabase(building, error)) {
        RemoveWithCompanions(building);
        return false;
    }
    // The content must reach the disk before the rename does; otherwise a power cut could leave
    // the final name on an incomplete file.
    if (!SyncFile(building)) {
        RemoveWithCompanions(building);
        return Fail(error, "cannot sync '" + building + "': " + std::strerror(errno));
    }
    if (std::rename(building.c_str(), path.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        RemoveWithCompanions(building);
        return Fail(error, "cannot move '" + building + "' into place: " + why);
    }
    SyncFolderOf(path);
    return true;
}

}  // namespace ks
