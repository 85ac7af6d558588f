/*
 * Stateless arithmetic for the lobby's level map, tab widths and countdown labels. Callers pass in
 * the stage count, and a count of zero or less still gives a usable answer.
 */
#include "ui/lobby/LobbyMapRules.h"

#include <algorithm>
#include <cstdio>

int LobbyMapRules::PageCountFor(int stageCount) {
    if (stageCount <= 0) return 1;
    // Rounds up: 6 stages give 1 page, 7 give (7 + 5) / 6 = 2.
    return (stageCount + kButtonsPerPage - 1) / kButtonsPerPage;
}

LobbyMapRules::ButtonState LobbyMapRules::GetButtonState(int index, int lastLevelReached, int stageCount) {
    if (index < 0 || index >= stageCount) return ButtonState::Hidden;
    // Level 0 is always open, whatever the store says.
    if (index == 0 || index <= lastLevelReached) return ButtonState::Unlocked;
    return ButtonState::Locked;
}

int LobbyMapRules::ClampLevel(int level, int stageCount) {
    if (stageCount <= 0) return 0;
    return std::clamp(level, 0, stageCount - 1);
}

float LobbyMapRules::GetScrollTarget(int currentLevel, int stageCount) {
    if (stageCount <= 1) return 0.0f;
    // Clamping first keeps the result within 0 to 1: level 3 of 7 stages gives 3 / 6 = 0.5.
    const int level = ClampLevel(currentLevel, stageCount);
    return static_cast<float>(level) / static_cast<float>(stageCount - 1);
}

std::optional<int> LobbyMapRules::GetAdvanceAfterWin(int currentLevel, int stageCount) {
    // With 10 stages a win at level 8 gives 9, and a win at level 9 gives none.
    if (currentLevel < 0 || currentLevel >= stageCount - 1) return std::nullopt;
    return currentLevel + 1;
}

std::string LobbyMapRules::FormatFreeCrateCountdown(long long secondsLeft) {
    secondsLeft = std::max(0LL, secondsLeft);
    char text[48];
    // 3725 seconds print as 62:05.
    std::snprintf(text, sizeof text, "Countdown : %02lld:%02lld", secondsLeft / 60, secondsLeft % 60);
    return text;
}

std::string LobbyMapRules::FormatStarterPackCountdown(long long secondsLeft) {
    secondsLeft = std::max(0LL, secondsLeft);
    char text[48];
    // 3725 seconds print as 01:02:05.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", secondsLeft / 3600, secondsLeft / 60 % 60,
                  secondsLeft % 60);
    return text;
}

float LobbyMapRules::GetTabDefaultWidth(float barWidth, int amountTab) {
    // Five tabs on a 1080 bar give 1080 / 5.5, about 196 each, with half a width left over.
    return barWidth / (static_cast<float>(std::max(1, amountTab)) + 0.5f);
}
