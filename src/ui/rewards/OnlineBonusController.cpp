/*
 * Runs the bonus for time played today: checkpoints are claimed strictly in order, either plainly
 * or doubled by a video. A single saved index holds the progress, and the play time is compared
 * with the minutes of the checkpoint at that index. The static methods answer without the screen
 * being open, while the layer refreshes its rows, clock and buttons on show and once a second.
 * Both claim buttons end in ClaimAt, and a change of day resets index and play time together.
 */
#include "ui/rewards/OnlineBonusController.h"

#include <algorithm>
#include <cstdio>

#include "data/audio/AudioAssistant.h"
#include "data/profile/DataManager.h"
#include "data/profile/UserProfileController.h"
#include "data/timers/DayPlayCounter.h"
#include "data/timers/PlayTimeRecorder.h"
#include "monetization/AdManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/layers/UICanvasController.h"
#include "ui/rewards/ElementTaskOnline.h"
#include "ui/rewards/RewardDraw.h"

namespace {

UserProfileController* Profile() {
    return DataManager::instance ? DataManager::instance->userProfile : nullptr;
}

const std::vector<TaskCheckPointRewardData>& Checkpoints() {
    // An empty list that lives for the whole run, so the function can return a reference even when
    // there is no shop data.
    static const std::vector<TaskCheckPointRewardData> none;
    const DataManager* data = DataManager::instance;
    return data && data->dataShop ? data->dataShop->rewardCheckPoint : none;
}

}  // namespace

// The index is both the number of checkpoints claimed and the position of the next one. A missing
// store or a negative saved value counts as 0.
int OnlineBonusController::GetIndexReward() {
    ks::Settings* store = ks::Settings::Instance();
    return store ? std::max(0, store->GetInt(std::string(keyOnlineTaskSaveIndexReward))) : 0;
}

void OnlineBonusController::SetIndexReward(int index) {
    if (ks::Settings* store = ks::Settings::Instance())
        store->SetInt(std::string(keyOnlineTaskSaveIndexReward), index);
}

long long OnlineBonusController::PlaySecondsToday() {
    const DataManager* data = DataManager::instance;
    long long seconds = data && data->userProfile ? data->userProfile->dataPlayer.timePlaySavedInSecond : 0;
    // Adds the seconds the recorder has not yet put into the profile, so the clock does not lag
    // behind the last save. Fractions are cut off.
    if (data && data->playTime) seconds += static_cast<long long>(data->playTime->GetUnsavedSeconds());
    return std::max(0LL, seconds);
}

bool OnlineBonusController::ResetIfNewDay() {
    UserProfileController* profile = Profile();
    // Both the index and the day marker need the settings store, so without it the play time is
    // left alone as well.
    if (!profile || !ks::Settings::Instance()) return false;
    DayPlayCounter day{std::string(keySaveDayPlayCounterTaskOnline)};
    if (!day.IsNextDayCome()) return false;
    UserProfileController::Transaction group(*profile);
    // The update adds to the counter, so adding the negative of the saved value brings it to zero:
    // 5400 - 5400 = 0.
    profile->UpdateBaseItem(USER_DATA_SIMPLE::TIME_PLAY_SAVED, -profile->dataPlayer.timePlaySavedInSecond);
    SetIndexReward(0);
    day.SaveToday();
    return group.Commit();
}

bool OnlineBonusController::IsCheckpointReady(int index) {
    const std::vector<TaskCheckPointRewardData>& points = Checkpoints();
    // Only the next unclaimed checkpoint can be ready. Once all are claimed the index equals the
    // list's size, and the range test answers false.
    if (index < 0 || index >= static_cast<int>(points.size()) || index != GetIndexReward()) return false;
    // Whole minutes are compared: 599 seconds count as 9 and miss a 10-minute checkpoint, 600
    // seconds reach it.
    return PlaySecondsToday() / 60 >= points[static_cast<size_t>(index)].minutesCheckPoint;
}

bool OnlineBonusController::IsHaveRewardToReceived() {
    // This query can write: a new day is applied first, so that yesterday's time and index do not
    // decide the answer.
    ResetIfNewDay();
    return IsCheckpointReady(GetIndexReward());
}

std::string OnlineBonusController::FormatPlayTime(long long seconds) {
    seconds = std::max(0LL, seconds);
    char text[32];
    // Minutes do not roll over into hours: 3725 seconds become "62:05".
    std::snprintf(text, sizeof text, "%02lld:%02lld", seconds / 60, seconds % 60);
    return text;
}

void OnlineBonusController::StartLayer() {
    KorvaneSoldierCanvas::StartLayer();
    if (btnClaim) btnClaim->onClick.AddListener([this] { OnClickClaim(); });
    if (btnWatchVideoTo2x) btnWatchVideoTo2x->onClick.AddListener([this] { OnClickClaimX2(); });
    if (btnClose) btnClose->onClick.AddListener([this] { Close(); });
    ResetIfNewDay();
    const std::vector<TaskCheckPointRewardData>& points = Checkpoints();
    for (size_t i = 0; i < elementTaskOnline.size(); ++i) {
        ElementTaskOnline* row = elementTaskOnline[i].Get();
        if (!row) continue;
        // Rows without a checkpoint are hidden, and checkpoints beyond the last row get no
        // display, though they can still become ready and be claimed.
        row->gameObject().SetActive(i < points.size());
        if (i >= points.size()) continue;
        row->SetValueDataReward(points[i].rewardPerCheckPointMinutes);
        if (row->txtMinutes) row->txtMinutes->SetText(std::to_string(points[i].minutesCheckPoint) + " min");
    }
}

void OnlineBonusController::ShowLayer() {
    KorvaneSoldierCanvas::ShowLayer();
    ResetIfNewDay();
    MarkRows();
    ShowTime();
    UpdateButtons();
}

void OnlineBonusController::UpdateEachSecond() {
    ResetIfNewDay();
    MarkRows();
    ShowTime();
    UpdateButtons();
}

void OnlineBonusController::Update() {
    KorvaneSoldierCanvas::Update();
    // Unscaled time keeps the refresh at its pace when the game's time scale is slowed or stopped.
    realTick_ -= engine().time().unscaledDeltaTime;
    if (realTick_ <= 0.0f) {
        realTick_ = 1.0f;
        UpdateEachSecond();
    }
    // Checked every frame, not just on the one-second tick, so the buttons react as soon as a
    // video reward starts or stops being pending.
    const bool pending = AdManager::instance && AdManager::instance->IsRewardPending();
    if (pending == lastPending_) return;
    lastPending_ = pending;
    UpdateButtons();
}

void OnlineBonusController::MarkRows() {
    const int claimed = GetIndexReward();
    for (size_t i = 0; i < elementTaskOnline.size(); ++i)
        if (elementTaskOnline[i]) elementTaskOnline[i]->SetStateReceived(static_cast<int>(i) < claimed);
}

void OnlineBonusController::ShowTime() {
    if (txtTimeCounting) txtTimeCounting->SetText(FormatPlayTime(PlaySecondsToday()));
}

void OnlineBonusController::UpdateButtons() {
    const bool pending = AdManager::instance && AdManager::instance->IsRewardPending();
    // Both buttons share one condition, since they claim the same checkpoint; a pending video
    // reward blocks the plain claim too.
    const bool ready = !pending && IsCheckpointReady(GetIndexReward());
    if (btnClaim) btnClaim->interactable = ready;
    if (btnWatchVideoTo2x) btnWatchVideoTo2x->interactable = ready;
}

bool OnlineBonusController::ClaimAt(int index, int factor) {
    UserProfileController* profile = Profile();
    // Checked again here because a doubled claim arrives after the video. If the index has moved
    // on or a new day has reset the time meanwhile, nothing is granted.
    if (!profile || !IsCheckpointReady(index)) return false;
    const TaskCheckPointRewardData& point = Checkpoints()[static_cast<size_t>(index)];
    bool landed = false;
    {
        UserProfileController::Transaction group(*profile);
        for (const RewardData& reward : point.rewardPerCheckPointMinutes)
            RewardDraw::Grant(*profile, reward, factor);
        // The index advances in the same group as the rewards, which stops the checkpoint from
        // being claimed a second time.
        SetIndexReward(index + 1);
        landed = group.Commit();
    }
    // Redrawn after the transaction's block has closed, whether or not the claim landed, so rows
    // and buttons follow the stored index.
    MarkRows();
    UpdateButtons();
    return landed;
}

void OnlineBonusController::OnClickClaim() {
    if (AdManager::instance && AdManager::instance->IsRewardPending()) return;
    AudioAssistant::Shot(NameSound::UI_Touch);
    ClaimAt(GetIndexReward(), 1);
}

void OnlineBonusController::OnClickClaimX2() {
    AdManager* ads = AdManager::instance;
    if (ads && ads->IsRewardPending()) return;
    // The index is fixed at the tap and captured by the callback, so the video pays for the
    // checkpoint it was started for and not for whichever is next when it ends.
    const int index = GetIndexReward();
    if (!IsCheckpointReady(index)) return;
    AudioAssistant::Shot(NameSound::UI_Touch);
    const AdManager::RewardRequest request =
        ads ? ads->ShowReward([this, index] { ClaimAt(index, 2); }, this) : AdManager::RewardRequest::NoVideo;
    // A missing ad manager is treated like having no video: the player gets the popup and the
    // checkpoint stays claimable.
    if (request == AdManager::RewardRequest::NoVideo && controller) {
        controller->ShowPopUpWarning("Oops!", "There are no video to watch now");
        return;
    }
    UpdateButtons();
}
