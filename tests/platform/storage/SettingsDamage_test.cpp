#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "StorageTestSupport.h"
#include "platform/storage/Settings.h"

namespace ks {
namespace {

using test::LogCapture;
using test::TempFolder;

// Rows written behind the store's back, as a damaged or hand-edited file would hold them. The store
// must be closed: it keeps the file to itself while open.
void WriteRawRows(const std::string& path, const std::vector<std::string>& inserts) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    for (const std::string& values : inserts) {
        const std::string sql = "INSERT OR REPLACE INTO settings(key, kind, value) VALUES " + values;
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
    }
    sqlite3_close(db);
}

std::unique_ptr<Settings> OpenStore(const TempFolder& folder) {
    Settings::OpenResult opened = Settings::Open(folder.Path());
    EXPECT_TRUE(opened.store) << opened.message;
    EXPECT_FALSE(opened.recovered) << opened.message;
    return std::move(opened.store);
}

enum class Ask { Int, Float, String };

struct DamagedValue {
    const char* what;
    const char* row;  // (key, kind, value); kinds: 1 int, 2 float, 3 string
    Ask ask;
    const char* logLine;  // empty: the read is silent
};

// Every stored value that cannot be read as asked gives the caller's default (7, 0.5 or "d") and
// one warning line of the same shape as the profile's out-of-range lines.
const DamagedValue kDamaged[] = {
    {"text in an int", "('k', 1, 'x')", Ask::Int, "stored \"k\" = \"x\" is not an int, using 7"},
    {"float in an int", "('k', 1, 2.5)", Ask::Int, "stored \"k\" = 2.5 is not an int, using 7"},
    {"NULL in an int", "('k', 1, NULL)", Ask::Int, "stored \"k\" = NULL is not an int, using 7"},
    {"blob in an int", "('k', 1, x'0102')", Ask::Int,
     "stored \"k\" = a blob of 2 bytes is not an int, using 7"},
    {"int past 32 bits", "('k', 1, 4294967296)", Ask::Int,
     "stored \"k\" = 4294967296 is not a 32-bit int, using 7"},
    {"int below 32 bits", "('k', 1, -2147483649)", Ask::Int,
     "stored \"k\" = -2147483649 is not a 32-bit int, using 7"},
    {"string row asked as int", "('k', 3, 'x')", Ask::Int, "stored \"k\" = \"x\" is not an int, using 7"},
    {"int row asked as float", "('k', 1, 3)", Ask::Float, "stored \"k\" = 3 is not a float, using 0.5"},
    {"text in a float", "('k', 2, 'x')", Ask::Float, "stored \"k\" = \"x\" is not a float, using 0.5"},
    {"int in a string", "('k', 3, 12)", Ask::String, "stored \"k\" = 12 is not a string, using \"d\""},
    {"control bytes are escaped", "('k', 1, 'a' || char(10) || 'b\"')", Ask::Int,
     "stored \"k\" = \"a\\x0ab\\x22\" is not an int, using 7"},
    {"long text is cut short", "('k', 1, '0123456789012345678901234567890123456789tail')", Ask::Int,
     "stored \"k\" = \"0123456789012345678901234567890123456789...\" is not an int, using 7"},
    // A NaN is stored as NULL in a float row: that is a good value, not damage.
    {"NaN float", "('k', 2, NULL)", Ask::Float, ""},
    {"good int", "('k', 1, 5)", Ask::Int, ""},
};

TEST(SettingsDamage, UnreadableValuesGiveTheDefaultAndOneLogLineEach) {
    for (const DamagedValue& c : kDamaged) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        TempFolder folder;
        OpenStore(folder).reset();
        WriteRawRows(folder.File("settings.db"), {c.row});
        std::unique_ptr<Settings> s = OpenStore(folder);
        ASSERT_TRUE(s);
        bool gaveDefault = false;
        switch (c.ask) {
            case Ask::Int:
                gaveDefault = s->GetInt("k", 7) == 7;
                break;
            case Ask::Float:
                gaveDefault = s->GetFloat("k", 0.5f) == 0.5f;
                break;
            case Ask::String:
                gaveDefault = s->GetString("k", "d") == "d";
                break;
        }
        const std::string expected = c.logLine;
        if (expected.empty()) {
            EXPECT_FALSE(gaveDefault);
            EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
        } else {
            EXPECT_TRUE(gaveDefault);
            EXPECT_EQ(log.Lines(), std::vector<std::string>{expected});
        }
        EXPECT_TRUE(s->HasKey("k"));
    }
}

TEST(SettingsDamage, AbsentKeysReadSilently) {
    LogCapture log;
    TempFolder folder;
    std::unique_ptr<Settings> s = OpenStore(folder);
    EXPECT_EQ(s->GetInt("none", 3), 3);
    EXPECT_EQ(s->GetFloat("none", 3.5f), 3.5f);
    EXPECT_EQ(s->GetString("none", "x"), "x");
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SettingsPrefix, FindsExactlyTheKeysThatBeginWithThePrefix) {
    LogCapture log;
    TempFolder folder;
    std::unique_ptr<Settings> s = OpenStore(folder);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->HasKeyWithPrefix("")) << "a fresh store holds nothing";
    for (const std::string& key : {std::string("keyLevelWinned_3"), std::string("abc"),
                                   std::string("ab\xff\xff"), std::string("%_x"), std::string("nul\0x", 5)})
        s->SetInt(key, 1);
    struct Case {
        std::string prefix;
        bool found;
    };
    const Case cases[] = {
        {"", true},
        {"keyLevelWinned_", true},
        {"keyLevelWinned_3", true},
        {"keyLevelWinned_30", false},
        {"keyLevelWon", false},
        {"keyLevelWinned_4", false},
        {"ab", true},
        {"abd", false},
        {"ab\xff", true},
        {"ab\xff\xff", true},
        {"ab\xff\xff\xff", false},
        // Wildcards of SQL patterns are plain bytes here.
        {"%", true},
        {"_", false},
        {"%%", false},
        {std::string("nul\0", 4), true},
        {std::string("nul\0y", 5), false},
    };
    for (const Case& c : cases) EXPECT_EQ(s->HasKeyWithPrefix(c.prefix), c.found) << '"' << c.prefix << '"';
    s->DeleteAll();
    EXPECT_FALSE(s->HasKeyWithPrefix(""));
    EXPECT_TRUE(log.Lines().empty());
}

// A real full disk: the process may not grow any file past a limit (as a disk with no room left).
// Every write that needs room fails, the failure is remembered for good, and later small successes
// do not hide it. Runs in a child so that the limit stays there.
TEST(SettingsLostWrites, AFullDiskIsRememberedUntilTheStoreCloses) {
    TempFolder folder;
    OpenStore(folder).reset();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log::SetQuiet(true);
        signal(SIGXFSZ, SIG_IGN);
        Settings::OpenResult opened = Settings::Open(folder.Path());
        if (!opened.store) _exit(10);
        Settings& s = *opened.store;
        s.SetInt("small", 1);
        if (s.HasLostWrites() || !s.GetFirstLostWrite().empty()) _exit(11);
        const rlimit limit{256 * 1024, 256 * 1024};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(12);
        const std::string big(64 * 1024, 'x');
        int written = 0;
        while (written < 64 && s.GetLastError().empty()) s.SetString("big" + std::to_string(written++), big);
        if (s.GetLastError().empty()) _exit(13);  // the limit never bit
        if (!s.HasLostWrites() || s.GetFirstLostWrite().empty()) _exit(14);
        const std::string first = s.GetFirstLostWrite();
        s.SetInt("small", 2);
        if (!s.HasLostWrites() || s.GetFirstLostWrite() != first) _exit(15);
        // A group over the limit is lost whole and counted.
        const int before = s.GetLostWriteCount();
        {
            SettingsGroup group(s);
            s.SetInt("inGroup", 1);
            for (int i = 0; i < 8; ++i) s.SetString("bigGroup" + std::to_string(i), big);
            group.Commit();
        }
        if (s.GetLostWriteCount() == before || s.HasKey("inGroup")) _exit(16);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the numbered exits in the child";
    // What did land is whole: the file opens as ours.
    std::unique_ptr<Settings> s = OpenStore(folder);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->HasLostWrites()) << "a new store starts with a clean record";
}

}  // namespace
}  // namespace ks
