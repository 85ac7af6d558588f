/*
 * Checks what opening a settings folder does when the database in it is damaged, foreign or too
 * new, and when the folder itself cannot be used. The parameterised test makes a real file, spoils
 * its bytes, puts them back and opens the folder again; the plain tests plant their own bytes.
 * After a recovery the old bytes must survive under a new name beside a working store. The main
 * file is read or overwritten only while no store has it open.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "StorageTestSupport.h"
#include "platform/storage/Settings.h"

namespace ks {
namespace {

using test::LogCapture;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Turns the bytes of a real settings file (holding "gold" = 7) into the file found at start.
struct BadFileCase {
    const char* name;
    std::function<std::string(std::string)> spoil;
    const char* reason;  // part of the message that must explain it
};

// Overwrites in place, so the file keeps its length; an offset past the end throws
// std::out_of_range.
std::string Patch(std::string bytes, size_t offset, const std::string& with) {
    bytes.replace(offset, with.size(), with);
    return bytes;
}

// SQLite's header is 100 bytes, with the user version at offset 60 and the application id at 68,
// both four-byte big-endian, so the NewerSchema bytes read as 99. The explicit length 4 keeps the
// leading zero bytes, which would otherwise end the literal at once. Truncated leaves the header
// whole.
const BadFileCase kBadFiles[] = {
    {"Empty", [](std::string) { return std::string(); }, "empty"},
    {"Garbage", [](std::string) { return std::string(5000, '\x5a'); }, "not an SQLite database"},
    {"ShortHeader", [](std::string ours) { return ours.substr(0, 40); }, "not an SQLite database"},
    {"ForeignApplicationId", [](std::string ours) { return Patch(ours, 68, std::string("\0\0\0\1", 4)); },
     "another program"},
    {"NewerSchema", [](std::string ours) { return Patch(ours, 60, std::string("\0\0\0\x63", 4)); }, "newer"},
    {"Truncated", [](std::string ours) { return ours.substr(0, 4096); }, "settings.db"},
};

class SettingsRecoveryTest : public ::testing::TestWithParam<BadFileCase> {
protected:
    std::string DbPath() const { return folder_.File("settings.db"); }

    // The store is closed before the read because SQLite may keep recent writes in a side file
    // while it is open. EXPECT is used since ASSERT cannot return from a function that yields a
    // value.
    std::string MakeRealFile() {
        Settings::OpenResult opened = Settings::Open(folder_.Path());
        EXPECT_TRUE(opened.store);
        if (opened.store) opened.store->SetInt("gold", 7);
        opened.store.reset();
        return ReadBytes(DbPath());
    }

    LogCapture log_;
    TempFolder folder_;
};

TEST_P(SettingsRecoveryTest, BadFileIsKeptAsideUntouchedAndAFreshStoreStarts) {
    const BadFileCase& c = GetParam();
    const std::string bad = c.spoil(MakeRealFile());
    WriteBytes(DbPath(), bad);

    Settings::OpenResult opened = Settings::Open(folder_.Path());
    ASSERT_TRUE(opened.store) << opened.message;
    EXPECT_TRUE(opened.recovered);
    EXPECT_FALSE(opened.locked);
    EXPECT_NE(opened.message.find(c.reason), std::string::npos) << opened.message;
    EXPECT_NE(opened.message.find("settings.db.broken-1"), std::string::npos) << opened.message;
    ASSERT_FALSE(log_.Lines().empty());
    // The caller and the log must be told the same thing, word for word.
    EXPECT_EQ(log_.Lines().back(), opened.message);
    EXPECT_EQ(ReadBytes(folder_.File("settings.db.broken-1")), bad);

    // No "gold" proves the store is new; the second open proves that the replacement is a sound
    // file and does not trigger recovery again.
    EXPECT_FALSE(opened.store->HasKey("gold"));
    opened.store->SetInt("gold", 9);
    opened.store.reset();
    Settings::OpenResult again = Settings::Open(folder_.Path());
    ASSERT_TRUE(again.store) << again.message;
    EXPECT_FALSE(again.recovered);
    EXPECT_EQ(again.store->GetInt("gold"), 9);
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsRecoveryTest, ::testing::ValuesIn(kBadFiles),
                         [](const ::testing::TestParamInfo<BadFileCase>& info) { return info.param.name; });

// Each OpenResult is a temporary that closes its store at the end of the statement, before the
// next write.
TEST(SettingsRecovery, LaterBadFilesNeverOverwriteEarlierOnesKeptAside) {
    LogCapture log;
    TempFolder folder;
    const std::string db = folder.File("settings.db");
    WriteBytes(db, "first");
    ASSERT_TRUE(Settings::Open(folder.Path()).store);
    WriteBytes(db, "second");
    ASSERT_TRUE(Settings::Open(folder.Path()).store);
    EXPECT_EQ(ReadBytes(folder.File("settings.db.broken-1")), "first");
    EXPECT_EQ(ReadBytes(folder.File("settings.db.broken-2")), "second");
}

// SQLite would look for a log of this name beside a new settings.db, so it has to be moved before
// the database is created.
TEST(SettingsRecovery, LeftoverLogWithoutItsFileIsKeptAsideNotReplayed) {
    LogCapture log;
    TempFolder folder;
    WriteBytes(folder.File("settings.db-wal"), std::string(4096, '\x11'));
    Settings::OpenResult opened = Settings::Open(folder.Path());
    ASSERT_TRUE(opened.store) << opened.message;
    opened.store->SetInt("k", 1);
    EXPECT_EQ(opened.store->GetInt("k"), 1);
    EXPECT_EQ(ReadBytes(folder.File("settings.db.broken-1-wal")), std::string(4096, '\x11'));
}

TEST(SettingsRecovery, UnusableFolderGivesAMessageAndNoStore) {
    LogCapture log;
    TempFolder folder;
    WriteBytes(folder.File("plain-file"), "x");
    Settings::OpenResult opened = Settings::Open(folder.File("plain-file"));
    EXPECT_FALSE(opened.store);
    EXPECT_FALSE(opened.locked);
    EXPECT_NE(opened.message.find("plain-file"), std::string::npos) << opened.message;
    EXPECT_EQ(ReadBytes(folder.File("plain-file")), "x");
}

}  // namespace
}  // namespace ks
