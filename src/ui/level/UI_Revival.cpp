/*
 * Runs the countdown in which a fallen player can still be revived, and turns it into one outcome.
 * ShowLayer resets the state, UpdateLayer takes the frame time off counter, and UpdateEachSecond
 * writes the rounded number. An outcome goes through Revive or OnClickClose, and both set
 * choiceMade_ before acting, so whichever comes first shuts out the other until the next showing.
 */
#include "ui/level/UI_Revival.h"

#include <algorithm>
#include <cmath>

#include "data/profile/DataManager.h"
#include "data/profile/UserProfileController.h"
#include "level/GameManager.h"
#include "monetization/AdManager.h"
#include "monetization/AnalyticHelper.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/layers/UICanvasController.h"

namespace {

UserProfileController* Profile() {
    return DataManager::instance ? DataManager::instance->userProfile : nullptr;
}

}  // namespace

void UI_Revival::StartLayer() {
    KorvaneSoldierCanvas::StartLayer();
    if (btnByGem) btnByGem->onClick.AddListener([this] { OnClickBuyGem(); });
    if (btnWatchVideo) btnWatchVideo->onClick.AddListener([this] { OnClickWatchVideo(); });
    if (btnClose) btnClose->onClick.AddListener([this] { OnClickClose(); });
}

void UI_Revival::ShowLayer() {
    KorvaneSoldierCanvas::ShowLayer();
    // Each showing is a new death: a full countdown and no choice yet.
    counter = static_cast<float>(timeWait);
    choiceMade_ = false;
    videoAsked_ = false;
    isPaused = false;
    if (fillCircle) fillCircle->fillAmount = 1.0f;
    if (txtNumberShow) txtNumberShow->SetText(listNumber[timeWait]);
}

// Lifts the pause that OnClickBuyGem sets for the shop. counter is not touched, so the countdown
// resumes where it stopped.
void UI_Revival::EnableLayer() {
    KorvaneSoldierCanvas::EnableLayer();
    isPaused = false;
}

bool UI_Revival::IsWaitingForVideo() const {
    return videoAsked_ && AdManager::instance && AdManager::instance->IsRewardPending();
}

void UI_Revival::UpdateEachSecond() {
    if (isPaused || choiceMade_ || !txtNumberShow) return;
    // Both clamps keep the index inside listNumber: 8.6 seconds left shows "9", 0.4 shows "0", and
    // a counter already below zero also shows "0".
    const int shown = static_cast<int>(std::lround(std::fmax(counter, 0.0f)));
    txtNumberShow->SetText(listNumber[static_cast<size_t>(std::min(shown, timeWait))]);
}

void UI_Revival::UpdateLayer() {
    if (choiceMade_ || isPaused || counter < 0.0f) return;
    if (IsWaitingForVideo()) return;
    // The video closed without paying: the countdown goes on from where it stood.
    videoAsked_ = false;
    counter -= engine().time().deltaTime;
    // With 4.5 of the 9 seconds left the circle is half full. The clamp holds it at 0 on the frame
    // that takes counter below zero, which is also the frame that closes the screen.
    if (fillCircle) fillCircle->fillAmount = std::fmax(counter, 0.0f) / static_cast<float>(timeWait);
    if (counter < 0.0f) OnClickClose();
}

void UI_Revival::OnClickClose() {
    if (choiceMade_) return;
    choiceMade_ = true;
    UICanvasController* ui = controller.Get();
    if (!ui) return;
    ui->HideLayer(this);
    // The end screen is opened only when the stack does not hold one yet.
    if (!ui->IsLayerExisted(UICanvasKey::END_GAME)) ui->ShowLayer(UICanvasKey::END_GAME);
}

void UI_Revival::OnClickWatchVideo() {
    if (choiceMade_ || IsWaitingForVideo()) return;
    AdManager* ads = AdManager::instance;
    const AdManager::RewardRequest request =
        ads ? ads->ShowReward([this] { Revive("REVIVE_BY_WATCH_VIDEO"); }, this)
            : AdManager::RewardRequest::NoVideo;
    if (request == AdManager::RewardRequest::Showing) {
        videoAsked_ = true;
        return;
    }
    // Only NoVideo is reported to the player; an answer that is neither Showing nor NoVideo leaves
    // the countdown running without a message.
    if (request == AdManager::RewardRequest::NoVideo && controller)
        controller->ShowPopUpWarning("Oops!", "There are no video to watch now");
}

void UI_Revival::OnClickBuyGem() {
    if (choiceMade_ || IsWaitingForVideo()) return;
    UserProfileController* profile = Profile();
    if (!profile) return;
    // Exactly 20 diamonds are enough, and 25 leave 5. The guard at the top has already ruled out
    // an earlier choice, so Revive cannot turn back after the payment.
    if (profile->dataPlayer.diamond >= kGemPrice) {
        profile->UpdateBaseItem(USER_DATA_SIMPLE::DIAMOND, -kGemPrice);
        Revive("REVIVE_BY_GEM");
        return;
    }
    if (!controller) return;
    // The small shop shares this screen's stack: the countdown waits until this screen is on top
    // again. Without it the player is told and the countdown goes on.
    if (controller->ShowLayer(UICanvasKey::MINI_SHOP))
        isPaused = true;
    else
        controller->ShowPopUpWarning("Oops!", "Not enough diamond");
}

void UI_Revival::Revive(const char* analyticsEvent) {
    // A reward callback that arrives after another choice stops here, before the event is logged
    // or the character revived.
    if (choiceMade_) return;
    choiceMade_ = true;
    videoAsked_ = false;
    AnalyticHelper::LogEvent(analyticsEvent);
    if (GameManager::Instance) GameManager::Instance->ReviveCharacter();
    if (controller) controller->HideLayer(this);
}
