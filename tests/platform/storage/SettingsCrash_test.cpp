#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "KillHarness.h"
#include "StorageTestSupport.h"
#include "platform/storage/Settings.h"

namespace ks {
namespace {

using test::LogCapture;
using test::TempFolder;

constexpr int kGroupInts = 20;

std::string IntKey(int i) {
    return "gen" + std::to_string(i);
}

// Writes generation after generation, each as one group of ints, a float and a string, and reports
// each generation down `report` once its commit has returned. Never returns.
[[noreturn]] void WriteGenerations(const std::string& folder, int report) {
    Settings::OpenResult opened = Settings::Open(folder);
    if (!opened.store || opened.recovered) _exit(2);
    Settings& s = *opened.store;
    for (int generation = s.GetInt(IntKey(0)) + 1;; ++generation) {
        s.BeginGroup();
        for (int i = 0; i < kGroupInts; ++i) s.SetInt(IntKey(i), generation);
        s.SetFloat("genFloat", static_cast<float>(generation) + 0.25f);
        s.SetString("genText", "generation " + std::to_string(generation));
        s.CommitGroup();
        if (!s.GetLastError().empty()) _exit(3);
        test::Report(report, generation);
    }
}

// Every group is all old or all new: every key of it holds one generation, no earlier than the last
// commit known to have returned and at most the one generation the writer was inside when killed.
void ExpectWholeGeneration(const std::string& folder, int reported, int* generation) {
    const int known = std::max(reported, *generation);
    Settings::OpenResult opened = Settings::Open(folder);
    ASSERT_TRUE(opened.store) << opened.message;
    ASSERT_FALSE(opened.recovered) << opened.message;
    const Settings& s = *opened.store;
    const int g = s.GetInt(IntKey(0));
    for (int i = 1; i < kGroupInts; ++i) ASSERT_EQ(s.GetInt(IntKey(i)), g) << "key " << i;
    if (g > 0) {
        EXPECT_EQ(s.GetFloat("genFloat"), static_cast<float>(g) + 0.25f);
        EXPECT_EQ(s.GetString("genText"), "generation " + std::to_string(g));
    } else {
        EXPECT_FALSE(s.HasKey("genText"));
    }
    EXPECT_GE(g, known);
    EXPECT_LE(g, known + 1);
    *generation = g;
}

TEST(SettingsCrash, KilledWriterNeverLeavesATornGroupOrABrokenFile) {
    LogCapture log;
    TempFolder folder;
    int generation = 0;
    test::RunKillLoop(
        test::KillPlan{}, [&](int report) { WriteGenerations(folder.Path(), report); },
        [&](int reported) { ExpectWholeGeneration(folder.Path(), reported, &generation); });
    if (HasFatalFailure()) return;
    // Guards against a writer that never got to commit: then the test would prove nothing.
    EXPECT_GT(generation, 0);
    for (const std::string& line : log.Lines()) ADD_FAILURE() << "unexpected log line: " << line;
}

}  // namespace
}  // namespace ks
