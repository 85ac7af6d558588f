#include "platform/storage/Settings.h"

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

Settings::OpenResult Failed(std::string message) {
    Settings::OpenResult result;
    result.message = std::move(message);
    Log::Error(result.message);
    return result;
}

// Moves the unusable file aside and builds a new one; the message says what happened either way.
bool Replace(const std::string& path, const std::string& reason, std::string* message) {
    std::string error;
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

}  // namespace

Settings::OpenResult Settings::Open(const std::string& dataDir) {
    std::string error;
    if (!EnsureFolder(dataDir, &error)) return Failed("settings: " + error);

    const std::filesystem::path folder(dataDir);
    FolderLock lock;
    switch (lock.Acquire((folder / "settings.lock").string(), &error)) {
        case FolderLock::Outcome::Acquired:
            break;
        case FolderLock::Outcome::Busy: {
            OpenResult result = Failed("another copy of the game is already using the data folder '" +
                                       dataDir + "'; close it and start again");
            result.locked = true;
            return result;
        }
        case FolderLock::Outcome::Failed:
            return Failed("settings: " + error);
    }

    const std::string path = (folder / "settings.db").string();
    OpenResult result;
    const SettingsFile::Inspection inspection = SettingsFile::Inspect(path);
    if (inspection.state == SettingsFile::State::Missing) {
        if (!SettingsFile::CreateFresh(path, &error)) return Failed("settings: " + error);
    } else if (inspection.state == SettingsFile::State::Foreign) {
        if (!Replace(path, inspection.reason, &result.message)) return Failed(result.message);
        result.recovered = true;
    }

    SqliteSettings::ConnectResult connected = SqliteSettings::Connect(path, lock);
    if (!connected.store && connected.fileAtFault && !result.recovered) {
        if (!Replace(path, connected.error, &result.message)) return Failed(result.message);
        result.recovered = true;
        connected = SqliteSettings::Connect(path, lock);
    }
    if (!connected.store) return Failed("settings file '" + path + "': " + connected.error);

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
