/*
 * Runs the reward wheel as one coroutine, I_Spin, started by a tap for the free spin or by the
 * ad's reward callback for a video spin. typeSpinning picks the reward table, the visible button
 * and the price, so it is set before UpdateSpin redraws the face. SpinWheelMotion computes the
 * angles, SetWheelAngle applies them, and Update poses the pointer from the same angle. The prize
 * is drawn and saved between the speed-up and the slow-down, so the rest of the turn only shows a
 * result already decided.
 */
#include "ui/rewards/SpinWheel.h"

#include <cstdio>
#include <string>

#include "data/audio/AudioAssistant.h"
#include "data/profile/DataManager.h"
#include "data/profile/DateTimeCodec.h"
#include "data/profile/UserProfileController.h"
#include "data/timers/ProfileClock.h"
#include "monetization/AdManager.h"
#include "monetization/AnalyticHelper.h"
#include "platform/anim/ClipAnimator.h"
#include "platform/anim/TransformTweens.h"
#include "platform/anim/TweenManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/layers/UICanvasController.h"
#include "ui/rewards/RewardDraw.h"

namespace {

// Null while there is no DataManager, so callers check the result before using it.
UserProfileController* Profile() {
    return DataManager::instance ? DataManager::instance->userProfile : nullptr;
}

template <class T>
void Show(const ks::Ref<T>& component, bool on) {
    if (component) component->gameObject().SetActive(on);
}

void Show(ks::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

// False while an earlier rewarded ad is still pending, even if another could be shown.
bool IsVideoReady() {
    AdManager* ads = AdManager::instance;
    return ads && !ads->IsRewardPending() && ads->CheckAvailableReward() != 0;
}

}  // namespace

bool SpinWheel::IsFreeSpinAvailable() {
    ks::Settings* store = ks::Settings::Instance();
    const std::string key(keySpinWheelFreeDay);
    if (!store || !store->HasKey(key)) return true;
    const std::optional<ProfileClock::TimePoint> used = DateTimeCodec::FromText(store->GetString(key));
    // An unreadable day gives the spin rather than losing it.
    if (!used) return true;
    // Whole local days count, not 24 hours: a spin used at 23:50 is back at 00:10. A stored day
    // that lies ahead of the clock gives no spin.
    return ProfileClock::LocalDayDifference(*used, ProfileClock::Now()) > 0;
}

int SpinWheel::VideoSpinsLeft() {
    UserProfileController* profile = Profile();
    return profile ? profile->GetBaseItem(USER_DATA_SIMPLE::AMOUNT_FREE_SPIN_TODAY) : 0;
}

void SpinWheel::StartLayer() {
    KorvaneSoldierCanvas::StartLayer();
    if (spinButton) spinButton->onClick.AddListener([this] { OnClickSpin(); });
    if (btnClose) btnClose->onClick.AddListener([this] { Close(); });
    if (spinWatchVideoButton) spinWatchVideoButton->onClick.AddListener([this] { OnClickSpinVideo(); });
    // The pointer clip must not play by itself, because Update samples it at a time worked out
    // from the wheel's angle.
    if (cursor) cursor->speed = 0.0f;
    Show(objPanelLock.Get(), false);
    const DataManager* data = DataManager::instance;
    const size_t slots = data && data->dataShop ? data->dataShop->dataSpinRewards.size() : 0;
    // The slot width comes from the free spin's table and is used for the video spin's table too;
    // 8 rewards give 45 degrees. An empty or absent table keeps 45.
    angleOfASlot = slots > 0 ? static_cast<float>(360 / static_cast<int>(slots)) : 45.0f;
}

void SpinWheel::ShowLayer() {
    KorvaneSoldierCanvas::ShowLayer();
    // A routine left from an earlier showing would go on turning the wheel and switching buttons
    // under the fresh state set below.
    if (spin_) StopRoutine(spin_);
    spin_ = 0;
    spinning_ = false;
    Show(objPanelLock.Get(), false);
    // Has to come before UpdateSpin, which reads it to choose the rewards and the button.
    typeSpinning = IsFreeSpinAvailable() ? SpinningType::First_Time : SpinningType::Second_Time;
    UpdateSpin();
    ShowFreeSpinLabel();
    // Nothing keeps the player here between spins.
    Show(btnClose, true);
}

// Stopping the routine loses no prize: before the draw nothing has been spent, and after it
// GrantDrawn has already run. The lock panel may stay on here; ShowLayer turns it off.
void SpinWheel::HideLayer() {
    if (spin_) StopRoutine(spin_);
    spin_ = 0;
    spinning_ = false;
}

void SpinWheel::ProcessBackButton() {
    if (spinning_) return;
    KorvaneSoldierCanvas::ProcessBackButton();
}

void SpinWheel::ShowFreeSpinLabel() {
    if (txtShowAvailableFreeSpin)
        txtShowAvailableFreeSpin->SetText("Free today : " + std::to_string(VideoSpinsLeft()));
}

// Redraws the face for the current typeSpinning and turns the wheel to a random slot. It leaves
// the close button hidden, so each caller brings it back when the player may leave.
void SpinWheel::UpdateSpin() {
    Show(objRewardFlash, false);
    Show(txtShowAvailableFreeSpin, false);
    Show(btnClose, false);
    const DataManager* data = DataManager::instance;
    const bool second = typeSpinning == SpinningType::Second_Time;
    spinWheelRewards.clear();
    if (data && data->dataShop)
        spinWheelRewards =
            second ? data->dataShop->dataSpinRewardForWatchVideo : data->dataShop->dataSpinRewards;
    const std::vector<std::string>& icons =
        second ? spinDataResource.listIconSpinRewardWatchVideo : spinDataResource.listIconSpinReward;
    // Goes by the labels on the wheel, not by the rewards, so a slot with no reward is blanked
    // instead of keeping the other table's text and icon.
    for (size_t i = 0; i < listAmountReward.size(); ++i) {
        const bool has = i < spinWheelRewards.size();
        if (listAmountReward[i])
            listAmountReward[i]->SetText(has ? "x" + std::to_string(spinWheelRewards[i].items.amount) : "");
        if (i < listImageReward.size() && listImageReward[i]) {
            std::string icon = i < icons.size() ? icons[i] : "";
            // The configured icon wins; the reward's own icon fills in where the list is short or
            // has an empty entry.
            if (icon.empty() && has) icon = RewardDraw::IconOf(spinWheelRewards[i].items.IndexReward);
            listImageReward[i]->SetSprite(icon);
        }
    }
    Show(spinButton, !second);
    Show(spinWatchVideoButton, second && VideoSpinsLeft() > 0);
    Show(txtShowAvailableFreeSpin, second);
    const int slots = angleOfASlot > 0 ? static_cast<int>(360.0f / angleOfASlot) : 8;
    // A whole multiple of the slot width, so the wheel rests on a slot: with 45 degrees, a draw of
    // 3 gives 135.
    SetWheelAngle(angleOfASlot * static_cast<float>(engine().random().Range(0, slots)));
    if (spinButton) spinButton->transform().SetLocalScale({1, 1});
}

void SpinWheel::SetWheelAngle(float angle) {
    current_angle = angle;
    if (wheel) wheel->transform().SetLocalRotation(angle);
}

void SpinWheel::Update() {
    KorvaneSoldierCanvas::Update();
    // Sampled from the angle every frame, so the pointer ticks faster as the wheel does and stands
    // still when it stops.
    if (cursor) cursor->Sample(cursorClipName, SpinWheelMotion::PointerTime(current_angle, angleOfASlot));
}

void SpinWheel::OnClickSpin() {
    if (spinning_ || typeSpinning != SpinningType::First_Time || !IsFreeSpinAvailable()) return;
    AudioAssistant::Shot(NameSound::UI_Touch);
    // Set before the routine starts, so a second tap or the back key is already refused.
    spinning_ = true;
    spin_ = StartRoutine(I_Spin());
    AnalyticHelper::LogEvent("SPIN_FREE");
}

void SpinWheel::OnClickSpinVideo() {
    if (spinning_ || typeSpinning != SpinningType::Second_Time || VideoSpinsLeft() <= 0) return;
    AudioAssistant::Shot(NameSound::UI_Touch);
    AdManager* ads = AdManager::instance;
    // While an ad is pending a further tap does nothing and shows no warning.
    if (ads && ads->IsRewardPending()) return;
    const AdManager::RewardRequest request = ads ? ads->ShowReward(
                                                       [this] {
                                                           // Checked again because time passes between the
                                                           // request and the reward: another spin may be
                                                           // running, the count may have run out or the layer
                                                           // may be hidden. In those cases no spin starts and
                                                           // none is taken from the count.
                                                           if (spinning_ || VideoSpinsLeft() <= 0) return;
                                                           if (!gameObject().activeInHierarchy()) return;
                                                           spinning_ = true;
                                                           spin_ = StartRoutine(I_Spin());
                                                           AnalyticHelper::LogEvent("SPIN_ADS");
                                                       },
                                                       this)
                                                 : AdManager::RewardRequest::NoVideo;
    // A missing AdManager counts as NoVideo too, so the player gets the same message.
    if (request == AdManager::RewardRequest::NoVideo && controller)
        controller->ShowPopUpWarning("Oops!", "There are no video to watch now");
}

// Takes the spin's price and gives the prize for `slot`. A missing profile or store, or a slot
// outside the table, returns false before anything is written.
bool SpinWheel::GrantDrawn(int slot) {
    UserProfileController* profile = Profile();
    ks::Settings* store = ks::Settings::Instance();
    if (!profile || !store || slot < 0 || slot >= static_cast<int>(spinWheelRewards.size())) return false;
    // Opened before the first write, so that the price and the prize both come before the one
    // Commit, whose result tells I_Spin whether to go on to the slot.
    UserProfileController::Transaction group(*profile);
    if (typeSpinning == SpinningType::First_Time)
        store->SetString(std::string(keySpinWheelFreeDay), DateTimeCodec::ToText(ProfileClock::Now()));
    else
        profile->UpdateBaseItem(USER_DATA_SIMPLE::AMOUNT_FREE_SPIN_TODAY, -1);
    RewardDraw::Grant(*profile, spinWheelRewards[static_cast<size_t>(slot)].items);
    return group.Commit();
}

ks::Routine SpinWheel::I_Spin() {
    const int64_t startFrame = engine().time().frameCount;
    Show(objPanelLock.Get(), true);
    Show(spinButton, false);
    Show(spinWatchVideoButton, false);
    Show(btnClose, false);
    Show(objRewardFlash, false);
    const float unscaled = engine().time().unscaledDeltaTime;
    // Twice the length of the frame the spin starts in, kept for the whole spin, so the wheel
    // moves at double pace. At 60 frames a second dt is 1/30: speed grows by 5 a step and reaches
    // 200 in about 40 frames. Without a usable frame time, 1/60 stands in.
    const float dt = 2.0f * (unscaled > 0.0f ? unscaled : 1.0f / 60.0f);
    motion_.Begin(current_angle, dt);
    while (motion_.StepSpeedUp()) {
        SetWheelAngle(motion_.angle());
        co_await ks::NextFrame{};
    }
    // The step that returned false still moved the angle, and the loop did not apply it.
    SetWheelAngle(motion_.angle());
    std::optional<int> drawn;
    // A scripted slot outside the table falls back to the weighted draw. It is cleared below
    // either way, so it serves one spin at most.
    if (scriptedSlot >= 0 && scriptedSlot < static_cast<int>(spinWheelRewards.size()))
        drawn = scriptedSlot;
    else
        drawn = RewardDraw::Draw(spinWheelRewards, engine().random(), "the wheel's table");
    scriptedSlot = -1;
    // Granted before the slow-down, so leaving while the wheel still turns keeps the prize. If the
    // draw or the grant fails, the wheel stays where the speed-up left it and the flash is
    // skipped.
    const bool granted = drawn && GrantDrawn(*drawn);
    ShowFreeSpinLabel();
    if (granted) {
        target = *drawn;
        // Aim measures from the present angle, so it must follow the speed-up. A random half of
        // the spins stop short of the slot first, the others run past it.
        motion_.Aim(target, angleOfASlot, engine().random().Value() > 0.5f);
        target_angle = motion_.targetAngle();
        intrigue = motion_.intrigue();
        while (motion_.StepSlowDown()) {
            SetWheelAngle(motion_.angle());
            intrigue = motion_.intrigue();
            co_await ks::NextFrame{};
        }
        SetWheelAngle(motion_.angle());
        intrigue = 0.0f;
        if (objRewardFlash) {
            Show(objRewardFlash, true);
            objRewardFlash->color.a = 0.0f;
        }
        // Starting from zero makes the first pass light the flash at once. With dt at 1/30 and an
        // interval of 0.1 it then switches about every three passes.
        counterFlash = 0.0f;
        for (float elapsed = 0.0f; elapsed < kFlashSeconds; elapsed += dt) {
            counterFlash -= dt;
            if (counterFlash <= 0.0f) {
                counterFlash = flashInterval;
                if (objRewardFlash) objRewardFlash->color.a = objRewardFlash->color.a > 0.5f ? 0.0f : 1.0f;
            }
            co_await ks::WaitForSecondsRealtime{dt};
        }
        // The blinking may end on a dark phase, so the flash is lit for the rest.
        if (objRewardFlash) objRewardFlash->color.a = 1.0f;
        co_await ks::WaitForSecondsRealtime{kRestSeconds};
    }
    Show(objPanelLock.Get(), false);
    lastSpinFrames_ = static_cast<int>(engine().time().frameCount - startFrame);
    // Cleared before the video spin is offered, so its button already works during the close delay
    // below.
    spinning_ = false;
    spin_ = 0;
    // Just a granted free spin, with video spins left and an ad ready, leads on to the offer.
    if (!granted || typeSpinning == SpinningType::Second_Time || VideoSpinsLeft() <= 0 || !IsVideoReady()) {
        // The result stays on the wheel; the next showing offers what is left today.
        Show(btnClose, true);
        co_return;
    }
    OfferVideoSpin();
    co_await ks::WaitForSecondsRealtime{kCloseDelay};
    Show(btnClose, true);
}

void SpinWheel::OfferVideoSpin() {
    auto* tweens = engine().GetSystem<ks::TweenManager>();
    if (wheelBoard && tweens) {
        ks::GameObject& board = *wheelBoard;
        auto* rect = ks::RectTransform::Of(board);
        if (rect) {
            ks::Ref<ks::RectTransform> held = rect;
            // The shake is added to this resting position, so its last step, where x is 0, puts
            // the board back exactly.
            const ks::Vec2 home = rect->anchoredPosition;
            tweens
                ->Custom(0.4f, {},
                         [held, home](float t) {
                             if (!held) return;
                             // Left by 10 in the first half, then from 10 right of home back to home.
                             const float x = t < 0.5f ? -20.0f * t : 10.0f - 20.0f * (t - 0.5f);
                             held->anchoredPosition = {home.x + x, home.y};
                         })
                ->SetLink(board)
                .SetUnscaled(true);
        }
    }
    // Switches the face to the video rewards. UpdateSpin hides the close button, and I_Spin shows
    // it again after kCloseDelay.
    typeSpinning = SpinningType::Second_Time;
    UpdateSpin();
}
