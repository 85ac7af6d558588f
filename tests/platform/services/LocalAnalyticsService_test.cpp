/*
 * Checks that analytics events end up as one JSON object per line in a file, and when they get
 * there. The tests log through a service, make it write by Flush, by Update or by destroying it,
 * and then parse the file again with Lines. A clock passed to the constructor makes timestamps
 * predictable; without one the service uses the current time. Each test has its own folder, and
 * the fixture's destructor removes both the folder and any log sink a test installed.
 */
#include "platform/services/LocalAnalyticsService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TestDir.h"
#include "platform/core/Log.h"

namespace {

class Analytics : public ::testing::Test {
protected:
    Analytics() : dir(UniqueTestDir("ks_analytics")) {
        // Clears what an interrupted earlier run may have left, since the service appends to an
        // existing file.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~Analytics() override {
        // A sink may capture a test's local variables by reference, and those are gone by now, so
        // it must not stay installed.
        ks::Log::SetSink({});
        std::filesystem::remove_all(dir);
    }

    // A file that does not exist yet yields no lines. A line that is not valid JSON makes parse
    // throw, which fails the test.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(dir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }

    std::filesystem::path dir;
};

struct NameCase {
    const char* label;
    std::string name;
    // Differs from `name` only where bytes had to be replaced.
    std::string readBack;
};

// Kept apart from Analytics so that the plain TEST_F tests can use that fixture without a
// parameter.
class AnalyticsNames : public Analytics, public ::testing::WithParamInterface<NameCase> {};

// Whatever a name holds, it stays one line that reads back as written (bad bytes replaced).
TEST_P(AnalyticsNames, EachEventIsOneJsonLineThatReadsBack) {
    ks::LocalAnalyticsService service((dir / "analytics.jsonl").string(), [] { return int64_t{1234}; });
    service.LogEvent("LEVEL_PLAYED_1");
    service.LogEvent(GetParam().name);
    service.LogScreen("Lobby");
    service.Flush();
    const std::vector<nlohmann::json> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    // The fixed clock's 1234 ms are 1 second and 234 ms after the epoch.
    EXPECT_EQ(lines[0], (nlohmann::json{{"time", "1970-01-01T00:00:01.234Z"}, {"event", "LEVEL_PLAYED_1"}}));
    EXPECT_EQ(lines[1]["event"], GetParam().readBack);
    EXPECT_EQ(lines[2]["screen"], "Lobby");
}

INSTANTIATE_TEST_SUITE_P(Names, AnalyticsNames,
                         ::testing::Values(NameCase{"plain", "LEVEL_1_WIN", "LEVEL_1_WIN"},
                                           NameCase{"quote_and_newline", "a\"b\nc", "a\"b\nc"},
                                           NameCase{"not_utf8",
                                                    std::string("x\xff"
                                                                "y"),
                                                    "x\xEF\xBF\xBDy"}),
                         [](const ::testing::TestParamInfo<NameCase>& info) {
                             // Becomes part of the test's name, so labels must be unique and hold
                             // only letters, digits and underscores.
                             return std::string(info.param.label);
                         });

TEST_F(Analytics, LinesAreAppendedAcrossServicesOnTheSameFile) {
    const std::string path = (dir / "analytics.jsonl").string();
    // The temporary service dies at the end of the statement, and its destructor writes the line
    // before the next service opens the file.
    ks::LocalAnalyticsService(path).LogEvent("first");
    ks::LocalAnalyticsService(path).LogEvent("second");
    const std::vector<nlohmann::json> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "first");
    EXPECT_EQ(lines[1]["event"], "second");
    // Text comparison works because the year comes first; an epoch time of 1970 from an unset
    // clock would fail it.
    EXPECT_GT(lines[1]["time"].get<std::string>(), "2020");
}

TEST_F(Analytics, AnUnwritableFileDropsEventsWithOneWarning) {
    std::vector<std::string> warnings;
    ks::Log::SetSink([&](ks::LogLevel level, std::string_view m) {
        if (level == ks::LogLevel::Warning) warnings.emplace_back(m);
    });
    // Declared after `warnings`, so it is destroyed first and can still log into the vector. The
    // folder "missing" is not created, so both flushes fail, yet just one warning may appear.
    ks::LocalAnalyticsService service((dir / "missing" / "analytics.jsonl").string());
    service.LogEvent("a");
    service.Flush();
    service.LogEvent("b");
    service.Flush();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("missing"), std::string::npos);
}

// Lines wait in memory until a second of real time has passed, or a pause or quit writes them.
TEST_F(Analytics, LinesAreWrittenEverySecondAndAtQuit) {
    const std::string path = (dir / "analytics.jsonl").string();
    {
        // The clock stands still at 0, so only the seconds handed to Update can trigger the write:
        // 0.5 is too little, 0.5 + 0.5 reaches the full second.
        ks::LocalAnalyticsService service(path, [] { return int64_t{0}; });
        service.LogEvent("a");
        service.Update(0.5);
        EXPECT_TRUE(Lines().empty());
        service.Update(0.5);
        ASSERT_EQ(Lines().size(), 1u);
        // No Update or Flush follows, so the destructor at the end of this block has to write it.
        service.LogEvent("b");
    }
    const std::vector<nlohmann::json> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["event"], "b");
}

struct UtcCase {
    int64_t unixMillis;
    const char* text;
};

// The cases include the leap day of 2000 and a time before the epoch. For -1 the division must
// round down, to second -1 plus 999 ms; rounding towards zero would give second 0 and -1 ms.
TEST(AnalyticsTime, UtcTextIsIso8601WithMilliseconds) {
    const UtcCase cases[] = {{0, "1970-01-01T00:00:00.000Z"},
                             {951782400000, "2000-02-29T00:00:00.000Z"},
                             {1798156845120, "2026-12-25T00:00:45.120Z"},
                             {-1, "1969-12-31T23:59:59.999Z"}};
    for (const UtcCase& c : cases) EXPECT_EQ(ks::LocalAnalyticsService::FormatUtc(c.unixMillis), c.text);
}

TEST_F(Analytics, FetchReportsTheScriptedOutcome) {
    ks::LocalAnalyticsService service((dir / "analytics.jsonl").string());
    std::vector<bool> outcomes;
    // The outcome is success until a test sets another one. The callbacks have run by the final
    // comparison, with no Update in between.
    service.FetchAndActivate([&](bool ok) { outcomes.push_back(ok); });
    service.SetFetchOutcome(false);
    service.FetchAndActivate([&](bool ok) { outcomes.push_back(ok); });
    // An empty callback is accepted and adds no outcome.
    service.FetchAndActivate({});
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
}

}  // namespace
