/*
 * Checks that one opener at a time can hold a settings folder. The holder is first a store in the
 * same process and then a forked child; a second Open must fail with a clear reason and leave the
 * file unchanged. The folder becomes free when the store is destroyed or its process dies, and a
 * lock that cannot be taken at all is reported differently from one in use.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "StorageTestSupport.h"
#include "platform/storage/Settings.h"

namespace ks {
namespace {

using test::LogCapture;
using test::ReadBytes;
using test::TempFolder;

// Uses only EXPECT, so a mismatch does not end the caller early and the process test still reaches
// its kill.
void ExpectLockedOut(const Settings::OpenResult& second, const std::string& folder) {
    EXPECT_TRUE(second.locked);
    EXPECT_EQ(second.failure, Settings::Failure::InUse);
    EXPECT_FALSE(second.store);
    EXPECT_FALSE(second.recovered);
    EXPECT_NE(second.message.find(folder), std::string::npos) << second.message;
}

TEST(SettingsLock, SecondOpenerIsLockedOutAndLeavesTheFileAlone) {
    LogCapture log;
    TempFolder folder;
    Settings::OpenResult first = Settings::Open(folder.Path());
    ASSERT_TRUE(first.store) << first.message;
    first.store->SetInt("gold", 5);
    // Taken after the write, so any byte the refused opener changes shows up in the comparison.
    const std::string before = ReadBytes(folder.File("settings.db"));

    ExpectLockedOut(Settings::Open(folder.Path()), folder.Path());
    EXPECT_EQ(ReadBytes(folder.File("settings.db")), before);
    first.store->SetInt("gold", 6);
    EXPECT_EQ(first.store->GetInt("gold"), 6);

    // Frees the folder; without it the next Open would be locked out too.
    first.store.reset();
    Settings::OpenResult later = Settings::Open(folder.Path());
    ASSERT_TRUE(later.store) << later.message;
    EXPECT_EQ(later.store->GetInt("gold"), 6);
}

// Not being able to take the lock is not "in use": nobody holds the folder, it is unusable.
TEST(SettingsLock, ALockFileThatIsAFolderIsAWriteFailureNamingIt) {
    LogCapture log;
    TempFolder folder;
    // A folder under the lock file's name cannot be opened as a file for writing.
    ASSERT_TRUE(std::filesystem::create_directory(folder.File("settings.lock")));
    const Settings::OpenResult opened = Settings::Open(folder.Path());
    EXPECT_FALSE(opened.store);
    EXPECT_FALSE(opened.locked);
    EXPECT_EQ(opened.failure, Settings::Failure::CannotWrite);
    EXPECT_NE(opened.message.find(folder.File("settings.lock")), std::string::npos) << opened.message;
}

// The holder is another process; killing it must free the folder without any clean-up.
TEST(SettingsLock, ProcessHoldingTheFolderLocksOthersOutUntilItDies) {
    LogCapture log;
    TempFolder folder;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        Settings::OpenResult held = Settings::Open(folder.Path());
        // Leaves by _exit so that the child runs neither the test framework's code nor the
        // destructor of its copy of `folder`.
        if (!held.store) _exit(2);
        held.store->SetInt("child", 1);
        const char byte = 'r';
        // Sent only after the store is open and the value written, so the parent's read doubles as
        // the signal that the lock is held.
        if (write(ready[1], &byte, 1) != 1) _exit(3);
        for (;;) pause();
    }
    // While the parent kept a write end open, its read would never see end of file and would hang
    // if the child exited early.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the child could not open the store";
    close(ready[0]);

    ExpectLockedOut(Settings::Open(folder.Path()), folder.Path());

    kill(child, SIGKILL);
    int status = 0;
    // kill returns before the child is necessarily gone; waiting makes sure its lock has been
    // released before the next Open.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    Settings::OpenResult after = Settings::Open(folder.Path());
    ASSERT_TRUE(after.store) << after.message;
    EXPECT_FALSE(after.recovered);
    EXPECT_EQ(after.store->GetInt("child"), 1);
}

}  // namespace
}  // namespace ks
