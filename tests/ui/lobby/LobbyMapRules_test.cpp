/*
 * Checks the lobby map's rules as plain functions, with no engine or profile, mostly at the edges
 * where an index, a page or a time runs out. Levels are counted from zero throughout, so twelve
 * stages end at level 11.
 */
#include "ui/lobby/LobbyMapRules.h"

#include <gtest/gtest.h>

namespace {

using State = LobbyMapRules::ButtonState;

TEST(LobbyMapRules, LevelButtonsWithLastLevelThreeOnTwelveStages) {
    // With last level 3 and 12 stages, levels 0 to 3 are open, 4 to 11 locked, and 12 upwards or
    // negative hidden.
    struct Case {
        int index;
        State expected;
    } cases[] = {{0, State::Unlocked}, {1, State::Unlocked}, {3, State::Unlocked}, {4, State::Locked},
                 {11, State::Locked},  {12, State::Hidden},  {17, State::Hidden},  {-1, State::Hidden}};
    for (const Case& c : cases)
        EXPECT_EQ(LobbyMapRules::GetButtonState(c.index, 3, 12), c.expected) << "level " << c.index;
    // A page holds six buttons: page 1, button 2 is 1 * 6 + 2 = 8. A started page counts whole, so
    // 20 stages need 4 pages.
    EXPECT_EQ(LobbyMapRules::LevelIndexOf(1, 2), 8);
    EXPECT_EQ(LobbyMapRules::PageCountFor(12), 2);
    EXPECT_EQ(LobbyMapRules::PageCountFor(20), 4);
    EXPECT_EQ(LobbyMapRules::PageCountFor(2), 1);
}

TEST(LobbyMapRules, MapAdvanceAndScroll) {
    EXPECT_EQ(LobbyMapRules::GetAdvanceAfterWin(2, 12), 3);
    // Level 11 is the last of twelve, so a win there has no next level to give.
    EXPECT_EQ(LobbyMapRules::GetAdvanceAfterWin(11, 12), std::nullopt);
    EXPECT_EQ(LobbyMapRules::GetAdvanceAfterWin(0, 1), std::nullopt);
    EXPECT_FLOAT_EQ(LobbyMapRules::GetScrollTarget(11, 12), 1.0f);
    EXPECT_FLOAT_EQ(LobbyMapRules::GetScrollTarget(0, 1), 0.0f);    // one stage: no division by zero
    EXPECT_FLOAT_EQ(LobbyMapRules::GetScrollTarget(40, 12), 1.0f);  // a stored level past the list
    EXPECT_EQ(LobbyMapRules::ClampLevel(40, 12), 11);
    EXPECT_EQ(LobbyMapRules::ClampLevel(-3, 12), 0);
}

TEST(LobbyMapRules, CountdownTexts) {
    // 3907 s is 65 * 60 + 7, or 1 h 5 min 7 s; negative times read as zero.
    struct Case {
        long long seconds;
        const char* freeCrate;
        const char* starterPack;
    } cases[] = {
        {3907, "Countdown : 65:07", "01:05:07"},  // the hours are kept as minutes
        {3600, "Countdown : 60:00", "01:00:00"},  // a full hour is not 00:00
        {59, "Countdown : 00:59", "00:00:59"},   {0, "Countdown : 00:00", "00:00:00"},
        {-5, "Countdown : 00:00", "00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LobbyMapRules::FormatFreeCrateCountdown(c.seconds), c.freeCrate);
        EXPECT_EQ(LobbyMapRules::FormatStarterPackCountdown(c.seconds), c.starterPack);
    }
}

TEST(LobbyMapRules, TabWidthOfA550Bar) {
    // Four tabs of 100 and a chosen one of 150 fill the 550 exactly, so the bar is divided by 5.5
    // and not by 5.
    const float width = LobbyMapRules::GetTabDefaultWidth(550.0f, 5);
    EXPECT_FLOAT_EQ(width, 100.0f);
    EXPECT_FLOAT_EQ(width * 1.5f, 150.0f);
}

}  // namespace
