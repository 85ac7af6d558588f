/*
 * Opens the settings store in steps that guard one another: make the folder, lock it, check the
 * rights, inspect the file, then connect to it through SQLite. A missing file is created and a
 * foreign one replaced before connecting; a fault that only SQLite can find leads to one
 * replacement and one more try. The lock is taken before the settings file is looked at and ends
 * up inside the returned store. The pointer behind Instance is separate: Open does not set it.
 */
#include "platform/storage/Settings.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/SettingsFile.h"
#include "platform/storage/SqliteSettings.h"

namespace ks {
namespace {

Settings* g_instance = nullptr;

// The failing exits of Open go through here, so they are logged and carry no store; `locked` is
// derived from the failure kind and cannot disagree with it.
Settings::OpenResult Failed(std::string message, Settings::Failure failure = Settings::Failure::CannotWrite) {
    Settings::OpenResult result;
    result.failure = failure;
    result.locked = failure == Settings::Failure::InUse;
    result.message = std::move(message);
    Log::Error(result.message);
    return result;
}

// Moves the unusable file aside and builds a new one; the message says what happened either way.
bool Replace(const std::string& path, const std::string& reason, std::string* message) {
    std::string error;
    // The old file must be out of the way first, because CreateFresh renames its result onto
    // `path` and would overwrite a file still standing there.
    const std::string aside = SettingsFile::SetAside(path, &error);
    if (aside.empty()) {
        *message =
            "settings file '" + path + "' is unusable (" + reason + ") and could not be kept aside: " + error;
        return false;
    }
    if (!SettingsFile::CreateFresh(path, &error)) {
        *message = "settings file '" + path + "' was unusable (" + reason + ") and was kept as '" + aside +
                   "', but a fresh one could not be made: " + error;
        return false;
    }
    *message = "settings file '" + path + "' was unusable (" + reason + "); it was kept as '" + aside +
               "' and the game starts with fresh settings";
    return true;
}

// Rights checked up front: SQLite would report a read-only folder as "attempt to write a readonly
// database" and a read-only file as "disk I/O error", naming neither.
std::string WriteProblem(const std::string& dataDir, const std::string& path) {
    if (access(dataDir.c_str(), W_OK | X_OK) != 0)
        return "cannot write the data folder '" + dataDir + "' (" + std::strerror(errno) +
               "); the game keeps its progress there";
    // A file that does not exist yet is no problem, since it will be created; an existing one
    // needs both rights.
    if (access(path.c_str(), F_OK) == 0 && access(path.c_str(), R_OK | W_OK) != 0)
        return "cannot write the settings file '" + path + "' (" + std::strerror(errno) +
               "); the game keeps its progress there";
    return "";
}

}  // namespace

Settings::OpenResult Settings::Open(const std::string& dataDir) {
    std::string error;
    if (!EnsureFolder(dataDir, &error)) return Failed(error);

    const std::filesystem::path folder(dataDir);
    FolderLock lock;
    switch (lock.Acquire((folder / "settings.lock").string(), &error)) {
        case FolderLock::Outcome::Acquired:
            break;
        case FolderLock::Outcome::Busy:
            return Failed("another copy of the game is already using the data folder '" + dataDir +
                              "'; close it and start again",
                          Failure::InUse);
        case FolderLock::Outcome::Failed:
            return Failed("cannot use the data folder '" + dataDir + "': " + error);
    }

    const std::string path = (folder / "settings.db").string();
    // Must come before Inspect, which reports a file it cannot open as Foreign: a mere lack of
    // rights could then get the player's settings renamed and replaced.
    if (std::string why = WriteProblem(dataDir, path); !why.empty()) return Failed(why);
    OpenResult result;
    const SettingsFile::Inspection inspection = SettingsFile::Inspect(path);
    if (inspection.state == SettingsFile::State::Missing) {
        if (!SettingsFile::CreateFresh(path, &error)) return Failed("settings: " + error);
    } else if (inspection.state == SettingsFile::State::Foreign) {
        if (!Replace(path, inspection.reason, &result.message)) return Failed(result.message);
        result.recovered = true;
    }

    SqliteSettings::ConnectResult connected = SqliteSettings::Connect(path, lock);
    // Replaces at most once per Open. `fileAtFault` keeps the file in place when the trouble lies
    // elsewhere, such as a full disk or a busy database. Connect takes the lock over only when it
    // succeeds, so it is still held here for the second try.
    if (!connected.store && connected.fileAtFault && !result.recovered) {
        if (!Replace(path, connected.error, &result.message)) return Failed(result.message);
        result.recovered = true;
        connected = SqliteSettings::Connect(path, lock);
    }
    if (!connected.store)
        return Failed("settings file '" + path + "': " + connected.error,
                      connected.inUse ? Failure::InUse : Failure::CannotWrite);

    if (result.recovered) Log::Warning(result.message);
    result.store = std::move(connected.store);
    return result;
}

Settings* Settings::Instance() {
    return g_instance;
}

void Settings::SetInstance(Settings* store) {
    g_instance = store;
}

}  // namespace ks
