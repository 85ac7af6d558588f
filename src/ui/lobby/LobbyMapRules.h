#pragma once
#include <optional>
#include <string>

// The arithmetic of the lobby's level map, tab bar and countdown labels, kept apart from the
// screens so each rule is checked on its own.
class LobbyMapRules {
public:
    // Level buttons on one map page.
    static constexpr int kButtonsPerPage = 6;
    // Height of one map page in canvas units.
    static constexpr float kPageHeight = 1360.0f;

    enum class ButtonState { Hidden, Locked, Unlocked };

    // The level a page's button shows: page × 6 + slot.
    static int LevelIndexOf(int page, int slot) { return page * kButtonsPerPage + slot; }
    // Pages needed to show `stageCount` levels (at least one).
    static int PageCountFor(int stageCount);
    // Buttons past the stage list are hidden (and never tappable); up to the last level reached
    // they are unlocked; the rest are locked.
    static ButtonState GetButtonState(int index, int lastLevelReached, int stageCount);
    // A stored level kept inside the stage list (0 with no stages).
    static int ClampLevel(int level, int stageCount);
    // The map's vertical scroll target for the current level: level / (stages − 1), and 0 when
    // there is a single stage (there is nothing to scroll to).
    static float GetScrollTarget(int currentLevel, int stageCount);
    // After a win at `currentLevel`: the level that becomes both the last reached and the current
    // choice, or none when the win was at the last stage.
    static std::optional<int> GetAdvanceAfterWin(int currentLevel, int stageCount);

    // "Countdown : MM:SS" with whole minutes (an hour and more shows as 60 minutes and up).
    static std::string FormatFreeCrateCountdown(long long secondsLeft);
    // "HH:MM:SS".
    static std::string FormatStarterPackCountdown(long long secondsLeft);

    // Width of an unchosen tab button: bar width / (tabs + 0.5).
    static float GetTabDefaultWidth(float barWidth, int amountTab);
};
