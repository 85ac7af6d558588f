/*
 * Checks that a group of settings writes reaches the disk completely or not at all. Each case is a
 * table row with a function that runs group calls on a store, plus the cash and sword expected
 * afterwards. The test closes the store and opens the folder again before reading, so it sees what
 * was saved rather than what the first store held in memory.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "StorageTestSupport.h"
#include "platform/storage/Settings.h"

namespace ks {
namespace {

using test::LogCapture;
using test::TempFolder;

// Each case starts from cash 100 and no sword, runs a sequence of group calls, and says what must be
// on disk afterwards (read back after reopening the file).
struct GroupCase {
    const char* name;
    // Gets a store that already holds cash 100, written outside any group.
    std::function<void(Settings&)> run;
    int cash;
    bool sword;
};

// Reads and then writes, so two buys in one group show whether reads see pending writes: 100 - 40
// - 40 = 20.
void Buy(Settings& s) {
    s.SetInt("cash", s.GetInt("cash") - 40);
    s.SetInt("sword", 1);
}

class SettingsGroupTest : public ::testing::TestWithParam<GroupCase> {
protected:
    std::unique_ptr<Settings> Open() {
        Settings::OpenResult opened = Settings::Open(folder_.Path());
        EXPECT_TRUE(opened.store) << opened.message;
        return std::move(opened.store);
    }

    LogCapture log_;
    // Shared by both Open calls of a test, so the second finds the first one's file.
    TempFolder folder_;
};

TEST_P(SettingsGroupTest, LandsWholeOrNotAtAll) {
    const GroupCase& c = GetParam();
    {
        std::unique_ptr<Settings> s = Open();
        ASSERT_TRUE(s);
        s->SetInt("cash", 100);
        // The store is destroyed right after this, which drops a group still open and frees the
        // folder for the next Open.
        c.run(*s);
    }
    std::unique_ptr<Settings> s = Open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->GetInt("cash"), c.cash);
    EXPECT_EQ(s->HasKey("sword"), c.sword);
}

const GroupCase kGroupCases[] = {
    {"Commit",
     [](Settings& s) {
         s.BeginGroup();
         Buy(s);
         s.CommitGroup();
     },
     60, true},
    {"Cancel",
     [](Settings& s) {
         s.BeginGroup();
         Buy(s);
         s.CancelGroup();
     },
     100, false},
    {"ReadsInsideTheGroupSeeItsWrites",
     [](Settings& s) {
         s.BeginGroup();
         Buy(s);
         Buy(s);  // reads the 60 written by the first buy
         s.CommitGroup();
     },
     20, true},
    {"ClosedWithTheGroupOpen",
     [](Settings& s) {
         s.BeginGroup();
         Buy(s);
     },
     100, false},
    {"InnerCommitWritesNothingUntilTheOuterCommits",
     [](Settings& s) {
         s.BeginGroup();
         s.BeginGroup();
         Buy(s);
         // Closes just the inner level. The outer one is still open when the store is destroyed,
         // so the buy is lost.
         s.CommitGroup();
     },
     100, false},
    {"NestedCommits",
     [](Settings& s) {
         s.BeginGroup();
         s.SetInt("cash", 90);
         s.BeginGroup();
         Buy(s);
         s.CommitGroup();
         // The outer commit writes both levels: 90 set outside, less 40 from the inner buy, is 50.
         s.CommitGroup();
     },
     50, true},
    {"InnerCancelDropsTheOuterGroup",
     [](Settings& s) {
         s.BeginGroup();
         s.SetInt("cash", 90);
         s.BeginGroup();
         Buy(s);
         // Cancelling the inner level dooms the outer one as well: the 90 is dropped too, and the
         // final commit cannot bring it back.
         s.CancelGroup();
         s.SetInt("late", 1);
         s.CommitGroup();
     },
     100, false},
    {"DeleteAllInsideACancelledGroup",
     [](Settings& s) {
         s.BeginGroup();
         s.DeleteAll();
         // The deletion is undone like any other write, so cash is 100 again.
         s.CancelGroup();
     },
     100, false},
    {"RaiiGroupLeftWithoutCommit",
     [](Settings& s) {
         // Leaving the scope without Commit cancels the group.
         SettingsGroup group(s);
         Buy(s);
     },
     100, false},
    {"RaiiGroupCommitted",
     [](Settings& s) {
         SettingsGroup group(s);
         Buy(s);
         group.Commit();
     },
     60, true},
    {"StrayCommitAndCancelAreIgnored",
     [](Settings& s) {
         s.CommitGroup();
         // With no group open both calls do nothing, and the buy that follows is saved on its own.
         s.CancelGroup();
         Buy(s);
     },
     60, true},
    {"WritesAfterACompletedGroupLandAlone",
     [](Settings& s) {
         s.BeginGroup();
         s.CancelGroup();
         Buy(s);
     },
     60, true},
};

INSTANTIATE_TEST_SUITE_P(Sequences, SettingsGroupTest, ::testing::ValuesIn(kGroupCases),
                         [](const ::testing::TestParamInfo<GroupCase>& info) { return info.param.name; });

}  // namespace
}  // namespace ks
