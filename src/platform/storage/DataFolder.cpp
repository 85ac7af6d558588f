/*
 * Picks the per-user folder for the game's data from the environment, and makes sure that a folder
 * exists before it is used. Choosing touches no files: DefaultDataFolder only builds a path, while
 * EnsureFolder creates it and hands back the system's failures as text.
 */
#include "platform/storage/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace ks {
namespace {

constexpr const char* kFolderName = "korvane-soldier";

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return home;
    // Services started without a login shell may lack HOME; the user database still knows it.
    const passwd* entry = getpwuid(getuid());
    if (entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] != '\0') return entry->pw_dir;
    // With no usable home the result becomes relative, ./.local/share/korvane-soldier, and so
    // depends on the working directory.
    return ".";
}

}  // namespace

std::string DefaultDataFolder() {
    // The base-directory convention says relative values must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return (std::filesystem::path(xdg) / kFolderName).string();
    return (std::filesystem::path(HomeFolder()) / ".local" / "share" / kFolderName).string();
}

bool EnsureFolder(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error != nullptr) *error = "cannot use data folder '" + path + "': " + why;
        return false;
    };
    if (path.empty()) return fail("no path given");
    std::error_code ec;
    // Something else in the way gets a plain message here. A path whose status cannot be read
    // (`none`) goes on, so that create_directories reports the system's own reason.
    const auto kind = std::filesystem::status(path, ec).type();
    if (kind != std::filesystem::file_type::not_found && kind != std::filesystem::file_type::directory &&
        kind != std::filesystem::file_type::none)
        return fail("it is not a folder");
    std::filesystem::create_directories(path, ec);
    if (ec) return fail(ec.message());
    if (!std::filesystem::is_directory(path, ec)) return fail("it is not a folder");
    return true;
}

}  // namespace ks
