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
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~Analytics() override {
        ks::Log::SetSink({});
        std::filesystem::remove_all(dir);
    }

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
    std::string readBack;
};

class AnalyticsNames : public Analytics, public ::testing::WithParamInterface<NameCase> {};

// Whatever a name holds, it stays one line that reads back as written (bad bytes replaced).
TEST_P(AnalyticsNames, EachEventIsOneJsonLineThatReadsBack) {
    ks::LocalAnalyticsService service((dir / "analytics.jsonl").string(), [] { return int64_t{1234}; });
    service.LogEvent("LEVEL_PLAYED_1");
    service.LogEvent(GetParam().name);
    service.LogScreen("Lobby");
    const std::vector<nlohmann::json> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (nlohmann::json{{"kind", "event"}, {"name", "LEVEL_PLAYED_1"}, {"unix_ms", 1234}}));
    EXPECT_EQ(lines[1]["name"], GetParam().readBack);
    EXPECT_EQ(lines[2]["kind"], "screen");
    EXPECT_EQ(lines[2]["name"], "Lobby");
}

INSTANTIATE_TEST_SUITE_P(Names, AnalyticsNames,
                         ::testing::Values(NameCase{"plain", "LEVEL_1_WIN", "LEVEL_1_WIN"},
                                           NameCase{"quote_and_newline", "a\"b\nc", "a\"b\nc"},
                                           NameCase{"not_utf8",
                                                    std::string("x\xff"
                                                                "y"),
                                                    "x\xEF\xBF\xBDy"}),
                         [](const ::testing::TestParamInfo<NameCase>& info) {
                             return std::string(info.param.label);
                         });

TEST_F(Analytics, LinesAreAppendedAcrossServicesOnTheSameFile) {
    const std::string path = (dir / "analytics.jsonl").string();
    ks::LocalAnalyticsService(path).LogEvent("first");
    ks::LocalAnalyticsService(path).LogEvent("second");
    const std::vector<nlohmann::json> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "first");
    EXPECT_EQ(lines[1]["name"], "second");
    EXPECT_GT(lines[1]["unix_ms"].get<int64_t>(), 0);
}

TEST_F(Analytics, AnUnwritableFileDropsEventsWithOneWarning) {
    std::vector<std::string> warnings;
    ks::Log::SetSink([&](ks::LogLevel level, std::string_view m) {
        if (level == ks::LogLevel::Warning) warnings.emplace_back(m);
    });
    ks::LocalAnalyticsService service((dir / "missing" / "analytics.jsonl").string());
    service.LogEvent("a");
    service.LogEvent("b");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("missing"), std::string::npos);
}

TEST_F(Analytics, FetchReportsTheScriptedOutcome) {
    ks::LocalAnalyticsService service((dir / "analytics.jsonl").string());
    std::vector<bool> outcomes;
    service.FetchAndActivate([&](bool ok) { outcomes.push_back(ok); });
    service.SetFetchOutcome(false);
    service.FetchAndActivate([&](bool ok) { outcomes.push_back(ok); });
    service.FetchAndActivate({});
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
}

}  // namespace
