#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/catalogue/RewardData.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "ui/layers/KorvaneSoldierCanvas.h"
#include "ui/rewards/ChestOpening.h"

namespace ks {
class Button;
class GameObject;
class Image;
class Text;
class UiSkeleton;
}  // namespace ks
class BaseDataUserUIShow;

// The chest opening (OPEN_CHEST). It is shown with the way the opening is paid (Open); at the
// start of its sequence it takes that payment and grants one drawn reward in one saved group, then
// rocks the chest, throws its lid open, flies the reward out, and offers to open another (a held
// chest, 30 gems or a video). Every wait runs on real time, so a paused game never stalls it; a
// tap while the sequence runs does nothing, and leaving early keeps the reward.
class OpenChestController : public KorvaneSoldierCanvas {
public:
    ks::Ref<ks::UiSkeleton> skeletonDisplay;
    std::string skeletonPath = "skeletons/chest.json";
    std::string idleAnim = "idle", openAnim = "open", opennedAnim = "opened";
    ks::Ref<ks::Button> btnBack;
    std::vector<ks::Ref<BaseDataUserUIShow>> listBaseData;
    ks::Ref<ks::GameObject> objAvatarItem;
    ks::Ref<ks::Image> imgAvatar;
    ks::Ref<ks::Button> btnOpenAgainNormal;
    ks::Ref<ks::GameObject> objAvailableToOpenAgain, objNotAvailableToOpenAgain;
    std::string sprNormalOpen = "ui/button_green", sprNormalDisable = "ui/button_grey";
    ks::Ref<ks::Button> btnOpenByWatchVideo, btnOpenByGem;
    ks::Ref<ks::Text> txtAmountReward;
    ks::Ref<ks::GameObject> objOpenInstant;
    ks::Ref<ks::Button> btnOpenInstant;
    ks::Ref<ks::GameObject> objFx;
    ks::Ref<ks::GameObject> fxPlay, fxPlay2;
    std::string eventOpen = "open";
    ks::Vec2 originalPosition{};
    ks::Vec2 originalScale{1, 1};
    // Seconds left of the current wait.
    float duration = 0.0f;
    // Seconds the reward takes to fly out.
    static constexpr float kFlySeconds = 0.5f;

    // Shows the opening layer with the way this opening is paid. Null without a layer manager.
    static OpenChestController* Open(ChestPayment payment);
    static void ResetStatics() { nextPayment_ = ChestPayment::None; }

    void StartLayer() override;
    void ShowLayer() override;
    void HideLayer() override;
    // Starts an opening paid by `payment`; nothing while one runs.
    void StartOpening(ChestPayment payment);
    void OnClickOpenInstant();
    void OnClickOpenAgain();
    void OnClickOpenByGem();
    void OnClickOpenByVideo();

    // True from the start of a sequence to its end.
    bool IsOpening() const { return isOpening_; }
    // The reward of the last opening, if one was granted.
    const std::optional<RewardData>& GetLastReward() const { return lastReward_; }

private:
    ks::Routine I_OpenChest(ChestPayment payment);
    void ShowEndState();
    void ShowRewardOf(const RewardData& reward);
    void RevealReward();
    void SetSequenceLook();

    static ChestPayment nextPayment_;
    bool isOpening_ = false;
    bool revealed_ = false;
    std::optional<RewardData> lastReward_;
    ks::RoutineId sequence_ = 0;
};
