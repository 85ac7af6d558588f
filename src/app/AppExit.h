#pragma once
#include <string>

namespace ks {

// The process exit codes, one per kind of failure, each chosen where the failure is raised (the
// README lists them).
enum class ExitCode : int {
    Ok = 0,
    BadInput = 2,         // a bad option, a bad script line, broken content
    DataFolderInUse = 3,  // another running game (or another program) holds the data folder
    CannotWriteData = 4,  // the data folder or the settings file cannot be made, read or written
    NoDisplay = 5,        // a window was asked for but there is no display to show it on
};

// Why a run ends early: the code it exits with and the message for the player (naming the file).
struct AppFailure {
    ExitCode code = ExitCode::Ok;
    std::string message;
};

}  // namespace ks
