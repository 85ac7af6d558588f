#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "ui/layers/KorvaneSoldierCanvas.h"

namespace ks {
class Button;
class GameObject;
class Text;
}  // namespace ks
class BaseDataUserUIShow;
class CounterRegen;

// The chest offer popup (NEW_CRATE_POPUP): open a held chest, pay 30 gems, or take the free opening
// of the hour (between free ones the same button plays a video). It only chooses the payment; the
// opening layer takes it with the reward it draws. While no free opening waits, a 60-minute timer
// runs under the stored end time; whoever sees it end sets the flag and deletes the end time.
class PopUpOpenCrateController : public KorvaneSoldierCanvas {
public:
    static constexpr std::string_view KEY_FREE_OPEN_CRATE_LOBBY = "KEY_FREE_OPEN_CRATE_LOBBY";
    static constexpr std::string_view KEY_COUNTER_FOR_FREE_OPEN_CRATE_LOBBY =
        "KEY_COUNTER_FOR_FREE_OPEN_CRATE_LOBBY";

    ks::Ref<ks::Button> btnClose, btnOpenByWatchVideo, btnOpenByGem, btnNormalOpen;
    std::string sprNormalOpen = "ui/button_green", sprNormalDisable = "ui/button_grey";
    std::vector<ks::Ref<BaseDataUserUIShow>> listBaseDataUIShow;
    ks::Ref<ks::GameObject> objHaveCrate, objNotHaveCrate, objFreeOpen, objWatchVideo;
    ks::Ref<ks::Text> txtShowTimeCountdown;
    bool isAllowOpenCrateFree = false;
    ks::Ref<CounterRegen> counterRegen;

    void StartLayer() override;
    void ShowLayer() override;
    void HideLayer() override;
    void UpdateEachSecond() override;
    // The once-a-second tick runs on real time, so a paused game never freezes the countdown.
    void FixedUpdate() override {}
    void Update() override;

    void UpdateNormalOpenState();
    void UpdateFreeState();
    void OnClickNormalOpen();
    void OnClickOpenByGem();
    void OnClickOpenByVideo();

private:
    void OnTimerDone();
    void RefreshCountdown();
    void DropCounter();
    float realTick_ = 1.0f;
};
