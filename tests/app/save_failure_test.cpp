#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "TestDir.h"
#include "app/App.h"
#include "platform/core/Log.h"

namespace ks {
namespace {

// A headless level run in a child process whose files may not grow past `fileLimit` bytes (0: no
// limit), as on a disk that is nearly full; gives the run's exit code.
int RunLevelWithFileLimit(const std::string& dataDir, rlim_t fileLimit) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        Log::SetQuiet(true);
        signal(SIGXFSZ, SIG_IGN);
        if (fileLimit > 0) {
            const rlimit limit{fileLimit, fileLimit};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(100);
        }
        AppOptions o;
        o.headless = true;
        o.frames = 30;
        o.scene = "GamePlay";
        o.dataDir = dataDir;
        _exit(App(o).Run());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Progress that could not be written is never a clean exit: the run ends with code 4.
TEST(AppSaveFailure, ARunWhoseWritesFailEndsWithExitCodeFour) {
    struct Case {
        const char* name;
        rlim_t fileLimit;
        int code;
    };
    // 8 KiB holds a fresh settings file and one logged commit, not the writes of a level's start.
    for (const Case c : {Case{"room on the disk", 0, 0}, Case{"disk nearly full", 8 * 1024, 4}}) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path dir = UniqueTestDir("ks_app_full") / c.name;
        std::filesystem::remove_all(dir);
        EXPECT_EQ(RunLevelWithFileLimit(dir.string(), c.fileLimit), c.code);
        std::filesystem::remove_all(dir.parent_path());
    }
}

}  // namespace
}  // namespace ks
