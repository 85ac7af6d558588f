/*
 * Offers the ways to open a chest and passes the chosen payment to OpenChestController, which does
 * the spending. ShowLayer sets the buttons from the held chests and the free opening. While no
 * free opening waits, a counter object and a once-a-second label refresh both watch the same
 * stored end time, and either may notice the end first. Both routes meet in UpdateFreeState, which
 * switches the button and drops the counter. HideLayer removes the counter, and the next showing
 * builds a new one.
 */
#include "ui/rewards/PopUpOpenCrateController.h"

#include <string>

#include "data/audio/AudioAssistant.h"
#include "data/profile/DataManager.h"
#include "data/profile/UserProfileController.h"
#include "data/timers/CounterRegen.h"
#include "data/timers/ProfileClock.h"
#include "monetization/AdManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/BaseDataUserUIShow.h"
#include "ui/layers/UICanvasController.h"
#include "ui/lobby/FreeCrateCountdown.h"
#include "ui/rewards/ChestOpening.h"
#include "ui/rewards/OpenChestController.h"

namespace {

UserProfileController* Profile() {
    return DataManager::instance ? DataManager::instance->userProfile : nullptr;
}

void Show(ks::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void PopUpOpenCrateController::StartLayer() {
    KorvaneSoldierCanvas::StartLayer();
    if (btnClose) btnClose->onClick.AddListener([this] { Close(); });
    if (btnNormalOpen) btnNormalOpen->onClick.AddListener([this] { OnClickNormalOpen(); });
    if (btnOpenByGem) btnOpenByGem->onClick.AddListener([this] { OnClickOpenByGem(); });
    if (btnOpenByWatchVideo) btnOpenByWatchVideo->onClick.AddListener([this] { OnClickOpenByVideo(); });
    for (const ks::Ref<BaseDataUserUIShow>& display : listBaseDataUIShow)
        if (display) display->Init();
}

void PopUpOpenCrateController::ShowLayer() {
    KorvaneSoldierCanvas::ShowLayer();
    UpdateNormalOpenState();
    UpdateFreeState();
}

// The counter's callback holds a raw pointer to this popup and would otherwise go on changing a
// hidden layer.
void PopUpOpenCrateController::HideLayer() {
    // The end time stays stored; the next showing resumes it.
    DropCounter();
}

// Counts in unscaled time. The remainder is reset rather than carried over, so a long frame gives
// one tick and not several: a 3-second frame takes 1.0 down to -2.0, ticks once and starts again
// from 1.0.
void PopUpOpenCrateController::Update() {
    KorvaneSoldierCanvas::Update();
    realTick_ -= engine().time().unscaledDeltaTime;
    if (realTick_ > 0.0f) return;
    realTick_ = 1.0f;
    UpdateEachSecond();
}

void PopUpOpenCrateController::UpdateEachSecond() {
    RefreshCountdown();
}

// The two objects swap with the held count, and the button is both disabled and greyed at 0. A
// missing profile is treated as holding none.
void PopUpOpenCrateController::UpdateNormalOpenState() {
    UserProfileController* profile = Profile();
    const bool have = profile && profile->GetBaseItem(USER_DATA_SIMPLE::AMOUNT_CRATE_NEW) > 0;
    Show(objHaveCrate.Get(), have);
    Show(objNotHaveCrate.Get(), !have);
    if (!btnNormalOpen) return;
    btnNormalOpen->interactable = have;
    if (auto* image = btnNormalOpen->gameObject().GetComponent<ks::Image>())
        image->SetSprite(have ? sprNormalOpen : sprNormalDisable);
}

// Brings the popup in line with the stored state and may be called repeatedly: a counter is
// created only when none is held, and dropped once a free opening waits. The flag must be set
// before RefreshCountdown, which hides the label by it.
void PopUpOpenCrateController::UpdateFreeState() {
    isAllowOpenCrateFree = ChestOpening::IsFreeOpenWaiting();
    Show(objFreeOpen.Get(), isAllowOpenCrateFree);
    Show(objWatchVideo.Get(), !isAllowOpenCrateFree);
    if (!isAllowOpenCrateFree && !counterRegen)
        counterRegen = CounterRegen::CreateACounter(
            std::string(KEY_COUNTER_FOR_FREE_OPEN_CRATE_LOBBY), ChestOpening::kFreeSpan,
            [this](int, bool) { OnTimerDone(); }, &transform());
    if (isAllowOpenCrateFree) DropCounter();
    RefreshCountdown();
}

void PopUpOpenCrateController::RefreshCountdown() {
    if (!txtShowTimeCountdown) return;
    if (isAllowOpenCrateFree) {
        txtShowTimeCountdown->gameObject().SetActive(false);
        return;
    }
    // The lobby's rule: the label, and at the end the flag with the end time deleted.
    const std::optional<std::string> text = FreeCrateCountdown::Refresh(ProfileClock::Now(), Profile());
    txtShowTimeCountdown->gameObject().SetActive(text.has_value());
    if (text) txtShowTimeCountdown->SetText(*text);
    // The refresh itself may have just ended the countdown, in which case the buttons have to
    // change too. The nested call does not loop, because UpdateFreeState then sets
    // isAllowOpenCrateFree and the inner refresh returns at its first check of it.
    if (!text && ChestOpening::IsFreeOpenWaiting()) UpdateFreeState();
}

// Called by the counter when its span is over. The flag and the removal of the end time are
// committed as one group, so a stored state with only one of the two is not left behind.
void PopUpOpenCrateController::OnTimerDone() {
    ks::Settings* store = ks::Settings::Instance();
    if (store) {
        ks::SettingsGroup group(*store);
        store->SetInt(std::string(KEY_FREE_OPEN_CRATE_LOBBY), 1);
        store->DeleteKey(std::string(KEY_COUNTER_FOR_FREE_OPEN_CRATE_LOBBY));
        group.Commit();
    }
    if (UserProfileController* profile = Profile())
        profile->UpdateBaseItem(USER_DATA_SIMPLE::AMOUNT_CRATE_NEW, 0);
    // The counter deletes itself (and the key again) once its handler returns.
    if (counterRegen) counterRegen->DeleteThisCounter();
    // Must be cleared before UpdateFreeState. Otherwise that call would take the finished counter
    // for a running one, or DropCounter would stop and destroy it a second time.
    counterRegen = nullptr;
    UpdateFreeState();
}

// The counter is stopped before its object is destroyed, and the reference is cleared so that
// UpdateFreeState can create a new one. Calling it with no counter held does nothing.
void PopUpOpenCrateController::DropCounter() {
    if (!counterRegen) return;
    counterRegen->StopCounter();
    engine().scene().Destroy(&counterRegen->gameObject());
    counterRegen = nullptr;
}

// The count is checked again at the tap, since the button's look dates from the last
// UpdateNormalOpenState. Nothing is deducted here.
void PopUpOpenCrateController::OnClickNormalOpen() {
    UserProfileController* profile = Profile();
    if (!profile || !ChestOpening::CanPay(ChestPayment::HeldChest, *profile)) return;
    AudioAssistant::Shot(NameSound::UI_Touch);
    OpenChestController::Open(ChestPayment::HeldChest);
    Close();
}

// The sound comes before the price check, so a refused tap is heard as well and then explained by
// the warning.
void PopUpOpenCrateController::OnClickOpenByGem() {
    UserProfileController* profile = Profile();
    if (!profile) return;
    AudioAssistant::Shot(NameSound::UI_Touch);
    if (!ChestOpening::CanPay(ChestPayment::Gems, *profile)) {
        if (controller) controller->ShowPopUpWarning("Oops!", "Not enough diamond\nplease buy more");
        return;
    }
    OpenChestController::Open(ChestPayment::Gems);
    Close();
}

void PopUpOpenCrateController::OnClickOpenByVideo() {
    AudioAssistant::Shot(NameSound::UI_Touch);
    // Asks for the current state instead of using isAllowOpenCrateFree, which may lag behind the
    // stored flag. A waiting free opening takes precedence, and no video is requested.
    if (ChestOpening::IsFreeOpenWaiting()) {
        OpenChestController::Open(ChestPayment::Free);
        Close();
        return;
    }
    AdManager* ads = AdManager::instance;
    if (ads && ads->IsRewardPending()) return;
    const AdManager::RewardRequest request = ads ? ads->ShowReward(
                                                       [this] {
                                                           OpenChestController::Open(ChestPayment::Video);
                                                           // The payout can arrive after the popup was closed,
                                                           // so it closes itself only if it is still on screen.
                                                           // The paid opening is shown either way.
                                                           if (gameObject().activeInHierarchy()) Close();
                                                       },
                                                       this)
                                                 : AdManager::RewardRequest::NoVideo;
    if (request == AdManager::RewardRequest::NoVideo && controller)
        controller->ShowPopUpWarning("Oops!", "There are no video to watch now");
}
