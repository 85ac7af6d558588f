/*
 * Checks that the settings store returns each kind of value exactly, gives the caller's default
 * for an absent key or another type, and keeps changes across a close and reopen. The fixture
 * opens a store in its own temp folder before each test, and Reopen() swaps it for a new one on
 * the same folder, so later reads come from disk. One set of value tables feeds both the writer
 * and the checker. The last tests cover folder creation and the shared instance pointer.
 */
#include "platform/storage/Settings.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "StorageTestSupport.h"

namespace ks {
namespace {

using test::LogCapture;
using test::TempFolder;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Reopen(); }

    // The old store is released first, so that two stores never hold the same file. Recovery is
    // refused here because a file the store wrote itself must open as it is.
    void Reopen() {
        store_.reset();
        Settings::OpenResult opened = Settings::Open(folder_.Path());
        ASSERT_TRUE(opened.store) << opened.message;
        EXPECT_FALSE(opened.recovered);
        store_ = std::move(opened.store);
    }

    // Needs a successful Reopen(); store_ is null after a failed one.
    Settings& S() { return *store_; }

    LogCapture log_;
    TempFolder folder_;
    // Declared last, so it is destroyed first and closes the database before folder_ deletes the
    // files.
    std::unique_ptr<Settings> store_;
};

const std::vector<int> kInts = {
    0, 1, -1, 42, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
// 0.8 and 1/3 have no exact binary form, so a trip through shortened decimal text would show up as
// changed bits.
const std::vector<float> kFloats = {0.0f,
                                    -0.0f,
                                    0.8f,
                                    1.0f / 3.0f,
                                    -123456.789f,
                                    std::numeric_limits<float>::denorm_min(),
                                    std::numeric_limits<float>::min(),
                                    std::numeric_limits<float>::max(),
                                    std::numeric_limits<float>::lowest(),
                                    std::numeric_limits<float>::infinity(),
                                    -std::numeric_limits<float>::infinity()};
// Includes text that looks like a number, UTF-8, quotes with SQL, and a long value. The length 9
// carries the embedded NUL; without it the string would end after "zero".
const std::vector<std::string> kStrings = {"",
                                           "-8584987563928475807",
                                           "h\xc3\xa9llo \xe2\x9c\x93",
                                           std::string("zero\0byte", 9),
                                           "'); DELETE FROM settings; --",
                                           std::string(100000, 'x')};

// Keys are the kind plus the table index, such as "int3" for 42, and ExpectAllKinds rebuilds them
// the same way.
void WriteAllKinds(Settings& s) {
    for (size_t i = 0; i < kInts.size(); ++i) s.SetInt("int" + std::to_string(i), kInts[i]);
    for (size_t i = 0; i < kFloats.size(); ++i) s.SetFloat("float" + std::to_string(i), kFloats[i]);
    for (size_t i = 0; i < kStrings.size(); ++i) s.SetString("string" + std::to_string(i), kStrings[i]);
}

// The defaults 7, 7.0f and "def" occur in none of the tables, so a lost key cannot pass as a
// correct read.
void ExpectAllKinds(const Settings& s) {
    for (size_t i = 0; i < kInts.size(); ++i)
        EXPECT_EQ(s.GetInt("int" + std::to_string(i), 7), kInts[i]) << i;
    for (size_t i = 0; i < kFloats.size(); ++i) {
        // Bit for bit: -0 and denormals must not come back as their neighbours.
        const float got = s.GetFloat("float" + std::to_string(i), 7.0f);
        EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(kFloats[i])) << i << ": " << got;
    }
    for (size_t i = 0; i < kStrings.size(); ++i) {
        EXPECT_EQ(s.GetString("string" + std::to_string(i), "def"), kStrings[i]) << i;
    }
}

TEST_F(SettingsTest, EveryKindRoundTripsInTheStoreAndAfterReopenWithoutSave) {
    WriteAllKinds(S());
    ExpectAllKinds(S());
    Reopen();
    ExpectAllKinds(S());
    EXPECT_TRUE(S().GetLastError().empty());
}

// NaN gets its own test because it equals nothing, itself included, and because SQLite turns a NaN
// bound as a double into NULL. The int read must give the default 3, so the entry may not change
// its type.
TEST_F(SettingsTest, NanReadsBackAsNan) {
    S().SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Reopen();
    EXPECT_TRUE(std::isnan(S().GetFloat("nan", 1.0f)));
    EXPECT_EQ(S().GetInt("nan", 3), 3);
}

// No conversion takes place: the int 12 is not widened to a float, and the string "12" is not
// parsed as a number. The absent row uses other defaults, which shows that the result comes from
// the caller.
TEST_F(SettingsTest, AbsentKeyOrAnotherTypeReadsAsTheCallersDefault) {
    S().SetInt("i", 12);
    S().SetFloat("f", 2.5f);
    S().SetString("s", "12");
    struct Case {
        const char* key;
        int intDefault;
        float floatDefault;
        const char* stringDefault;
        // At most one is true in a row; a false one means that getter must return the row's
        // default.
        bool readsInt, readsFloat, readsString;
    };
    const Case cases[] = {
        {"i", -5, -5.5f, "none", true, false, false},
        {"f", -5, -5.5f, "none", false, true, false},
        {"s", -5, -5.5f, "none", false, false, true},
        {"absent", 9, 9.5f, "nine", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(S().GetInt(c.key, c.intDefault), c.readsInt ? 12 : c.intDefault);
        EXPECT_EQ(S().GetFloat(c.key, c.floatDefault), c.readsFloat ? 2.5f : c.floatDefault);
        EXPECT_EQ(S().GetString(c.key, c.stringDefault), c.readsString ? "12" : c.stringDefault);
    }
}

// A key holds one value whatever its type, so the old 5 must not remain readable as an int.
TEST_F(SettingsTest, WritingAnotherTypeReplacesTheValue) {
    S().SetInt("k", 5);
    S().SetString("k", "five");
    EXPECT_EQ(S().GetInt("k", -1), -1);
    EXPECT_EQ(S().GetString("k"), "five");
}

// "nul\0key" and "nul" must stay two keys. If keys were cut at the NUL, the write of 105 would
// replace 104. The empty key is valid as well.
TEST_F(SettingsTest, KeysAreDataNotSql) {
    const std::vector<std::string> keys = {"",
                                           "a'b",
                                           "x\" OR 1=1 --",
                                           "'); DELETE FROM settings; --",
                                           std::string("nul\0key", 7),
                                           std::string("nul", 3)};
    for (size_t i = 0; i < keys.size(); ++i) S().SetInt(keys[i], static_cast<int>(i) + 100);
    Reopen();
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(S().GetInt(keys[i], -1), static_cast<int>(i) + 100) << i;
    // Matches no stored key, so nothing may go; pasted into a statement, its OR 1=1 would match
    // every row.
    S().DeleteKey("' OR 1=1 --");
    for (const std::string& key : keys) EXPECT_TRUE(S().HasKey(key));
}

// Deleting an absent key is harmless, and the store stays usable after DeleteAll().
TEST_F(SettingsTest, HasDeleteAndDeleteAllLastAcrossReopen) {
    S().SetInt("a", 1);
    S().SetString("b", "2");
    S().SetFloat("c", 3.0f);
    S().DeleteKey("a");
    S().DeleteKey("never-there");
    Reopen();
    EXPECT_FALSE(S().HasKey("a"));
    EXPECT_TRUE(S().HasKey("b"));
    EXPECT_TRUE(S().HasKey("c"));
    S().DeleteAll();
    S().Save();
    Reopen();
    EXPECT_FALSE(S().HasKey("b"));
    EXPECT_FALSE(S().HasKey("c"));
    S().SetInt("after", 4);
    EXPECT_EQ(S().GetInt("after"), 4);
}

TEST(SettingsOpen, MakesAMissingDataFolder) {
    LogCapture log;
    TempFolder root;
    const std::string nested = root.File("saves/korvane-soldier");
    Settings::OpenResult opened = Settings::Open(nested);
    ASSERT_TRUE(opened.store) << opened.message;
    EXPECT_FALSE(opened.recovered);
    EXPECT_TRUE(opened.message.empty());
    opened.store->SetInt("k", 1);
    // SQLite files begin with this text and a NUL; taking 15 bytes leaves the NUL out.
    EXPECT_EQ(test::ReadBytes(root.File("saves/korvane-soldier/settings.db")).substr(0, 15),
              "SQLite format 3");
}

// The fixture keeps ownership, so the pointer is set back to null before store_ is destroyed.
TEST_F(SettingsTest, InstanceIsWhatWasSet) {
    Settings::SetInstance(store_.get());
    EXPECT_EQ(Settings::Instance(), store_.get());
    Settings::SetInstance(nullptr);
    EXPECT_EQ(Settings::Instance(), nullptr);
}

}  // namespace
}  // namespace ks
