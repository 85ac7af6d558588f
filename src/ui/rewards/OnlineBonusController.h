#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "ui/layers/KorvaneSoldierCanvas.h"

namespace ks {
class Button;
class Text;
}  // namespace ks
class ElementTaskOnline;

// The online bonus (TASK_ONLINE_POPUP): checkpoints of minutes played today, claimed in order,
// plainly or doubled after a video. The claim and its step to the next checkpoint are one saved
// group; a doubled claim pays the checkpoint that was next when it was tapped, and only if it is
// still next and reached when the video pays. A new calendar day resets the count and the day's
// saved play time, before anything reads them.
class OnlineBonusController : public KorvaneSoldierCanvas {
public:
    static constexpr std::string_view keyOnlineTaskSaveIndexReward = "keyOnlineTaskSaveIndexReward";
    static constexpr std::string_view keySaveDayPlayCounterTaskOnline = "keySaveDayPlayCounterTaskOnline";

    ks::Ref<ks::Button> btnClaim, btnWatchVideoTo2x, btnClose;
    ks::Ref<ks::Text> txtTimeCounting;
    std::vector<ks::Ref<ElementTaskOnline>> elementTaskOnline;

    // Checkpoints claimed today (the index of the next one); a negative stored value reads as 0.
    static int GetIndexReward();
    static void SetIndexReward(int index);
    // Seconds played today: the saved play time and what this run has not saved yet.
    static long long PlaySecondsToday();
    // A new calendar day since the last reset: today's saved play time and the claimed count go
    // to 0 and today is stored, as one group. True when it reset.
    static bool ResetIfNewDay();
    // Whether checkpoint `index` is the next one and today's whole minutes reach it.
    static bool IsCheckpointReady(int index);
    // The next checkpoint is reached and unclaimed (after the day's reset, when one is due).
    static bool IsHaveRewardToReceived();
    // "MM:SS" with the whole minutes not wrapped at 60 (75:05).
    static std::string FormatPlayTime(long long seconds);

    void StartLayer() override;
    void ShowLayer() override;
    void UpdateEachSecond() override;
    // The once-a-second tick runs on real time, so a paused game never freezes the label.
    void FixedUpdate() override {}
    void Update() override;

    void OnClickClaim();
    void OnClickClaimX2();
    // Pays checkpoint `index` with every amount times `factor` and steps to the next, if `index`
    // is still next and reached. False when nothing was paid.
    bool ClaimAt(int index, int factor);
    void UpdateButtons();

private:
    void MarkRows();
    void ShowTime();
    bool lastPending_ = false;
    float realTick_ = 1.0f;
};
