#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "GameStatics.h"
#include "monetization/AnalyticHelper.h"
#include "monetization/IAPPackController.h"

namespace {

ks::LocalDateTime Date(int y, int m, int d, int hour = 12) {
    ks::LocalDateTime t;
    t.year = y;
    t.month = m;
    t.day = d;
    t.hour = hour;
    return t;
}

struct WindowCase {
    const char* label;
    ks::LocalDateTime opened, shown;
    bool over;
};

// The starter window counts calendar days: 3 days on still offers it, 4 ends it, and a year end
// counts like any other night.
TEST(StarterWindow, EndsMoreThanThreeCalendarDaysAfterItOpened) {
    const WindowCase cases[] = {
        {"same day", Date(2026, 5, 1, 8), Date(2026, 5, 1, 23), false},
        {"three days", Date(2026, 5, 1, 23), Date(2026, 5, 4, 0), false},
        {"four days", Date(2026, 5, 1, 23), Date(2026, 5, 5, 0), true},
        {"year end, three days", Date(2026, 12, 30), Date(2027, 1, 2), false},
        {"year end, four days", Date(2026, 12, 30), Date(2027, 1, 3), true},
        {"leap day", Date(2028, 2, 27), Date(2028, 3, 2), true},
        {"clock set back", Date(2026, 5, 5), Date(2026, 5, 1), false},
    };
    for (const WindowCase& c : cases)
        EXPECT_EQ(IAPPackController::IsStarterWindowOver(c.opened, c.shown), c.over) << c.label;
}

class Statics : public ::testing::Test {
protected:
    Statics() { ResetGameStatics(); }
    ~Statics() override { ResetGameStatics(); }
};

// Without a store (or a profile) the popup is never offered.
TEST_F(Statics, ThePopupIsNotOfferedWithoutAStore) {
    EXPECT_FALSE(IAPPackController::IsAllowShow());
    EXPECT_FALSE(IAPPackController::IsShowStarterPack());
    IAPPackController::counterMapLost = 3;
    IAPPackController::thresholdTime = 1;
    ResetGameStatics();
    EXPECT_EQ(IAPPackController::counterMapLost, 0);
    EXPECT_EQ(IAPPackController::thresholdTime, 72);
}

// An analytics service that throws never reaches the game: the event is logged as not sent and
// the next one goes through.
TEST_F(Statics, AFailingAnalyticsServiceIsSwallowed) {
    std::vector<std::string> sent, warnings;
    AnalyticHelper::SetSink([&](std::string_view name) {
        if (name == "BAD") throw std::runtime_error("service down");
        sent.emplace_back(name);
    });
    ks::Log::SetSink([&](ks::LogLevel level, std::string_view m) {
        if (level == ks::LogLevel::Warning) warnings.emplace_back(m);
    });
    EXPECT_NO_THROW(AnalyticHelper::LogEvent("BAD"));
    AnalyticHelper::LogEvent("LEVEL_1_WIN");
    EXPECT_EQ(sent, std::vector<std::string>{"LEVEL_1_WIN"});
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("service down"), std::string::npos);
}

// Screens go to the service's "set the current screen", not to its events, and a failing one is
// swallowed like an event.
TEST_F(Statics, ScreensGoToTheScreenSinkAndItsFailureIsSwallowed) {
    std::vector<std::string> events, screens;
    AnalyticHelper::SetSink([&](std::string_view name) { events.emplace_back(name); });
    AnalyticHelper::SetScreenSink([&](std::string_view name) {
        if (name == "Broken") throw std::runtime_error("service down");
        screens.emplace_back(name);
    });
    EXPECT_NO_THROW(AnalyticHelper::LogScreen("Broken"));
    AnalyticHelper::LogScreen("Lobby");
    EXPECT_EQ(screens, std::vector<std::string>{"Lobby"});
    EXPECT_TRUE(events.empty());
}

}  // namespace
