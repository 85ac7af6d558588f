#pragma once
#include <string>

namespace ks {

// Where the game keeps saves and logs when no --data-dir is given: $XDG_DATA_HOME/korvane-soldier when
// XDG_DATA_HOME is an absolute path, else $HOME/.local/share/korvane-soldier (HOME from the user
// database when unset). Never empty.
std::string DefaultDataFolder();

// Makes `path` and its parents as needed. True when `path` is a directory afterwards; otherwise false
// with a message naming the path in `*error` (when `error` is not null).
bool EnsureFolder(const std::string& path, std::string* error);

}  // namespace ks
