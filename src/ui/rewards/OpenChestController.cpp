/*
 * Plays one chest opening, from taking the payment to offering the next. The payment reaches
 * ShowLayer through a static set by Open, or comes straight from a button, and StartOpening hands
 * it to the I_OpenChest routine, which pays and grants first and animates afterwards. Stopping the
 * routine therefore loses only the show. isOpening_ bars a second start while one runs, and
 * duration is a shared member so the skip button can cut the first wait short. Within the routine,
 * a finished show and a refused payment both lead to ShowEndState.
 */
#include "ui/rewards/OpenChestController.h"

#include "data/audio/AudioAssistant.h"
#include "data/profile/DataManager.h"
#include "data/profile/UserProfileController.h"
#include "data/timers/ProfileClock.h"
#include "monetization/AdManager.h"
#include "platform/anim/SkeletonCache.h"
#include "platform/anim/TransformTweens.h"
#include "platform/anim/TweenManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSkeleton.h"
#include "ui/common/BaseDataUserUIShow.h"
#include "ui/layers/UICanvasController.h"
#include "ui/rewards/RewardDraw.h"

// Holds a payment only while Open is running. ShowLayer empties it as it reads it, so a showing
// that did not come through Open finds None and spends nothing.
ChestPayment OpenChestController::nextPayment_ = ChestPayment::None;

namespace {

void Show(ks::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

template <class T>
void Show(const ks::Ref<T>& component, bool on) {
    if (component) component->gameObject().SetActive(on);
}

UserProfileController* Profile() {
    return DataManager::instance ? DataManager::instance->userProfile : nullptr;
}

// The empty static gives callers a valid reference when the catalogue is not there, so the draw
// sees a table without entries instead of a dangling one.
const std::vector<SpinWheelReward>& ChestTable() {
    static const std::vector<SpinWheelReward> none;
    const DataManager* data = DataManager::instance;
    return data && data->dataShop ? data->dataShop->listNewCrateReward : none;
}

}  // namespace

// The payment has to be set before the layer manager is called, because this class's ShowLayer
// reads it during that call. The result is also null when the manager returns no layer of this
// type.
OpenChestController* OpenChestController::Open(ChestPayment payment) {
    UICanvasController* ui = UICanvasController::Instance;
    if (!ui) return nullptr;
    nextPayment_ = payment;
    auto* layer = dynamic_cast<OpenChestController*>(ui->ShowLayer(UICanvasKey::OPEN_CHEST));
    // A layer that was not made never took the payment: it stays with the player.
    nextPayment_ = ChestPayment::None;
    return layer;
}

void OpenChestController::StartLayer() {
    KorvaneSoldierCanvas::StartLayer();
    if (btnBack) btnBack->onClick.AddListener([this] { Close(); });
    if (btnOpenInstant) btnOpenInstant->onClick.AddListener([this] { OnClickOpenInstant(); });
    if (btnOpenAgainNormal) btnOpenAgainNormal->onClick.AddListener([this] { OnClickOpenAgain(); });
    if (btnOpenByGem) btnOpenByGem->onClick.AddListener([this] { OnClickOpenByGem(); });
    if (btnOpenByWatchVideo) btnOpenByWatchVideo->onClick.AddListener([this] { OnClickOpenByVideo(); });
    for (const ks::Ref<BaseDataUserUIShow>& display : listBaseData)
        if (display) display->Init();
    // The resting place and size are taken once, before any flight has moved or shrunk the icon.
    // Read later, they could be values from the middle of an interrupted flight.
    if (objAvatarItem) {
        if (auto* rect = ks::RectTransform::Of(*objAvatarItem)) originalPosition = rect->anchoredPosition;
        originalScale = objAvatarItem->transform().localScale();
    }
    // Buttons and displays are already wired here, so a layer without a skeleton still works; it
    // only lacks the chest animation and its event.
    if (!skeletonDisplay) return;
    ks::SkeletonLoadResult loaded = ks::SkeletonCache::Get(skeletonPath);
    if (!loaded.data) return;
    skeletonDisplay->SetSkeleton(loaded.data);
    if (ks::SkeletonAnimation* anim = skeletonDisplay->GetAnimation())
        anim->GetState().onEvent.Add([this](ks::TrackEntry&, const ks::AnimationEvent& e) {
            // The animation's own event times the reveal to the lid. The routine calls
            // RevealReward as well, and whichever comes second finds revealed_ set and does
            // nothing.
            if (e.name == eventOpen) RevealReward();
        });
}

void OpenChestController::ShowLayer() {
    KorvaneSoldierCanvas::ShowLayer();
    const ChestPayment payment = nextPayment_;
    nextPayment_ = ChestPayment::None;
    isOpening_ = false;
    lastReward_.reset();
    // Without a payment the layer goes straight to the offer: the sequence look clears leftovers
    // such as the effect and the last reward's icon, then the end state brings the buttons back.
    if (payment == ChestPayment::None) {
        SetSequenceLook();
        Show(objOpenInstant.Get(), false);
        ShowEndState();
        return;
    }
    StartOpening(payment);
}

// The reward was granted before the routine's first wait, so stopping it here takes nothing from
// the player. Clearing isOpening_ is needed because the stopped routine never reaches its own
// reset, and StartOpening would refuse from then on.
void OpenChestController::HideLayer() {
    if (sequence_) StopRoutine(sequence_);
    sequence_ = 0;
    isOpening_ = false;
}

void OpenChestController::StartOpening(ChestPayment payment) {
    if (isOpening_) return;
    UserProfileController* profile = Profile();
    if (!profile) return;
    // Caught here rather than inside the routine so a late video payout on a hidden layer still pays.
    if (!gameObject().activeInHierarchy()) {
        lastReward_ = ChestOpening::PayAndGrant(payment, *profile, ChestTable(), engine().random(),
                                                ProfileClock::Now());
        return;
    }
    // Set before the routine starts, since the routine itself clears the flag when the payment is
    // refused.
    isOpening_ = true;
    sequence_ = StartRoutine(I_OpenChest(payment));
}

// Hides each button that could start another opening or leave, and shows the skip control and the
// chest. ShowEndState is its counterpart and must follow on each path that ends a sequence on
// screen.
void OpenChestController::SetSequenceLook() {
    Show(objFx.Get(), false);
    Show(objAvatarItem.Get(), false);
    Show(objOpenInstant.Get(), true);
    Show(btnBack, false);
    Show(btnOpenAgainNormal, false);
    Show(btnOpenByGem, false);
    Show(btnOpenByWatchVideo, false);
    Show(skeletonDisplay, true);
}

// Runs in three timed steps: the rocking, which can be skipped, the lid, and one length of the
// opened animation. With no skeleton each length is 0, so the sequence passes quickly to the
// reward and the end state.
ks::Routine OpenChestController::I_OpenChest(ChestPayment payment) {
    SetSequenceLook();
    revealed_ = false;
    UserProfileController* profile = Profile();
    lastReward_ = profile ? ChestOpening::PayAndGrant(payment, *profile, ChestTable(), engine().random(),
                                                      ProfileClock::Now())
                          : std::nullopt;
    if (!lastReward_) {
        // Nothing was spent: the player is back at the offer.
        Show(objOpenInstant.Get(), false);
        isOpening_ = false;
        ShowEndState();
        co_return;
    }
    // The icon and amount are filled in while the icon is still hidden, so the open event can
    // reveal it at any moment with the right content.
    ShowRewardOf(*lastReward_);
    ks::SkeletonAnimation* anim = skeletonDisplay ? skeletonDisplay->GetAnimation() : nullptr;
    if (anim) anim->SetAnimation(0, idleAnim, false);
    duration = anim ? anim->GetDuration(idleAnim) : 0.0f;
    const float step =
        engine().time().unscaledDeltaTime > 0 ? engine().time().unscaledDeltaTime : 1.0f / 60.0f;
    // Counted down frame by frame instead of in one timed wait, so that OnClickOpenInstant can end
    // it by setting duration to 0 from outside.
    while (duration > 0.0f) {
        co_await ks::NextFrame{};
        if (duration <= 0.0f) break;
        duration -= step;
    }
    // The skip control goes away with the rocking; the two waits below are not meant to be cut by
    // a tap.
    Show(objOpenInstant.Get(), false);
    duration = anim ? anim->GetDuration(openAnim) : 0.0f;
    if (anim) {
        anim->SetAnimation(0, openAnim, false);
        anim->GetState().AddAnimation(0, opennedAnim, true, 0.0f);
    }
    co_await ks::WaitForSecondsRealtime{duration};
    // A chest without the event (or one cut short) still shows what it gave.
    RevealReward();
    duration = anim ? anim->GetDuration(opennedAnim) : 0.0f;
    Show(objFx.Get(), true);
    co_await ks::WaitForSecondsRealtime{duration};
    // The flag is cleared before the buttons return, because their handlers ignore taps while it
    // is set. Zeroing sequence_ keeps HideLayer from stopping a routine that has already ended.
    isOpening_ = false;
    sequence_ = 0;
    ShowEndState();
}

void OpenChestController::ShowRewardOf(const RewardData& reward) {
    if (imgAvatar) imgAvatar->SetSprite(RewardDraw::IconOf(reward.IndexReward));
    if (txtAmountReward) txtAmountReward->SetText("x" + std::to_string(reward.amount));
}

// Runs once per sequence; I_OpenChest rearms it by clearing revealed_. The icon is made visible
// before the tween system is checked, so without tweens the reward still appears, only without the
// flight.
void OpenChestController::RevealReward() {
    if (revealed_ || !objAvatarItem) return;
    revealed_ = true;
    ks::GameObject& icon = *objAvatarItem;
    icon.SetActive(true);
    auto* rect = ks::RectTransform::Of(icon);
    const ks::Vec2 chestAt = skeletonDisplay && ks::RectTransform::Of(skeletonDisplay->gameObject())
                                 ? ks::RectTransform::Of(skeletonDisplay->gameObject())->anchoredPosition
                                 : originalPosition;
    auto* tweens = engine().GetSystem<ks::TweenManager>();
    if (!rect || !tweens) return;
    // The flight starts on the chest at size zero and ends at the place and scale saved in
    // StartLayer. If the chest has no rect, start and end are the same point and the icon only
    // grows.
    rect->anchoredPosition = chestAt;
    icon.transform().SetLocalScale({0, 0});
    ks::Ref<ks::RectTransform> held = rect;
    const ks::Vec2 from = chestAt, to = originalPosition;
    tweens
        ->Custom(
            kFlySeconds, {},
            [held, from, to](float t) {
                // Linear blend of the two points: from x 0 to x 200, t = 0.25 gives 50 and t = 1
                // gives exactly 200. The captured reference is tested on each step in case the
                // rect has gone.
                if (held)
                    held->anchoredPosition = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
            })
        ->SetLink(icon)
        .SetUnscaled(true);
    ks::TransformTweens::Scale(*tweens, icon, originalScale, kFlySeconds)->SetLink(icon).SetUnscaled(true);
}

// Reads the chest count afresh, so a chest just spent or just won is already reflected in the
// open-again button. Without a profile that button is shown disabled.
void OpenChestController::ShowEndState() {
    Show(skeletonDisplay, false);
    UserProfileController* profile = Profile();
    const bool canOpenAgain = profile && profile->GetBaseItem(USER_DATA_SIMPLE::AMOUNT_CRATE_NEW) > 0;
    if (btnOpenAgainNormal) {
        btnOpenAgainNormal->interactable = canOpenAgain;
        if (auto* image = btnOpenAgainNormal->gameObject().GetComponent<ks::Image>())
            image->SetSprite(canOpenAgain ? sprNormalOpen : sprNormalDisable);
    }
    Show(objAvailableToOpenAgain.Get(), canOpenAgain);
    Show(objNotAvailableToOpenAgain.Get(), !canOpenAgain);
    Show(btnOpenByGem, true);
    Show(btnOpenByWatchVideo, true);
    Show(btnOpenAgainNormal, true);
    Show(btnBack, true);
}

// Zeroing the shared duration ends the rocking loop at its next check; the lid and the flight
// still play.
void OpenChestController::OnClickOpenInstant() {
    if (!isOpening_) return;
    duration = 0.0f;
}

void OpenChestController::OnClickOpenAgain() {
    if (isOpening_) return;
    UserProfileController* profile = Profile();
    if (!profile || !ChestOpening::CanPay(ChestPayment::HeldChest, *profile)) return;
    AudioAssistant::Shot(NameSound::UI_Touch);
    StartOpening(ChestPayment::HeldChest);
}

// CanPay only decides between the warning and the start. The gems are taken later, in PayAndGrant,
// whose empty result sends the routine back to the offer.
void OpenChestController::OnClickOpenByGem() {
    if (isOpening_) return;
    UserProfileController* profile = Profile();
    if (!profile) return;
    AudioAssistant::Shot(NameSound::UI_Touch);
    if (!ChestOpening::CanPay(ChestPayment::Gems, *profile)) {
        if (controller) controller->ShowPopUpWarning("Oops!", "Not enough diamond\nplease buy more");
        return;
    }
    StartOpening(ChestPayment::Gems);
}

// The opening starts from the reward callback, not from the tap. While a reward is still pending a
// further tap is dropped silently, and a missing ad manager counts as having no video.
void OpenChestController::OnClickOpenByVideo() {
    if (isOpening_) return;
    AudioAssistant::Shot(NameSound::UI_Touch);
    AdManager* ads = AdManager::instance;
    if (ads && ads->IsRewardPending()) return;
    const AdManager::RewardRequest request =
        ads ? ads->ShowReward([this] { StartOpening(ChestPayment::Video); }, this)
            : AdManager::RewardRequest::NoVideo;
    if (request == AdManager::RewardRequest::NoVideo && controller)
        controller->ShowPopUpWarning("Oops!", "There are no video to watch now");
}
