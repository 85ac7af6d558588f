#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue/RewardData.h"
#include "platform/core/Ref.h"
#include "ui/layers/KorvaneSoldierCanvas.h"
#include "ui/rewards/SpinWheelMotion.h"

namespace ks {
class Button;
class ClipAnimator;
class GameObject;
class Image;
class Text;
}  // namespace ks

enum class SpinningType { First_Time = 0, Second_Time = 1 };

// The slot icons of the two reward sets, in slot order.
struct SpinningResource {
    std::vector<std::string> listIconSpinReward;
    std::vector<std::string> listIconSpinRewardWatchVideo;
};

// The spin wheel (SPINNING). One free spin a calendar day, then video spins while the day's count
// lasts. A spin speeds the wheel up, draws the slot by weight and at once grants it with what the
// spin costs (the day's free spin, or one video spin) in one saved group, slows onto the slot with
// a feint and flashes it. Every wait is on real time; a second start, the back key and the close
// button do nothing while it turns.
class SpinWheel : public KorvaneSoldierCanvas {
public:
    SpinningType typeSpinning = SpinningType::First_Time;
    ks::Ref<ks::Button> btnClose, spinButton, spinWatchVideoButton;
    ks::Ref<ks::Text> txtShowAvailableFreeSpin;
    ks::Ref<ks::GameObject> objPanelLock;
    SpinningResource spinDataResource;
    ks::Ref<ks::GameObject> wheel, wheelBoard;
    ks::Ref<ks::Image> objRewardFlash;
    float flashInterval = 0.1f;
    float counterFlash = 0.0f;
    ks::Ref<ks::ClipAnimator> cursor;
    std::vector<ks::Ref<ks::Image>> listImageReward;
    std::vector<ks::Ref<ks::Text>> listAmountReward;
    float speed = 30.0f;
    std::string cursorClipName = "tick";
    int target = 0;
    float target_angle = 0.0f, current_angle = 0.0f, intrigue = 0.0f;
    float angleOfASlot = 45.0f;
    std::vector<SpinWheelReward> spinWheelRewards;

    // The stored day of the last free spin (date-time form); absent: the free spin is there.
    static constexpr std::string_view keySpinWheelFreeDay = "keySpinWheelFreeDay";
    // Seconds of the flash, of the rest after it, and before the close button returns after the
    // video spin is offered.
    static constexpr float kFlashSeconds = 1.0f, kRestSeconds = 0.5f, kCloseDelay = 2.0f;

    // Whether today's free spin is still there.
    static bool IsFreeSpinAvailable();
    // Video spins left today.
    static int VideoSpinsLeft();
    // A slot the next draw lands on (once), for tests and demos; negative: drawn by weight.
    int scriptedSlot = -1;

    void StartLayer() override;
    void ShowLayer() override;
    void HideLayer() override;
    void ProcessBackButton() override;
    void Update() override;

    void UpdateSpin();
    void OnClickSpin();
    void OnClickSpinVideo();

    bool IsSpinning() const { return spinning_; }
    // The wheel's own angle (unbounded).
    float GetWheelAngle() const { return current_angle; }
    // Frames the last spin took from its start to the end of its rest.
    int GetLastSpinFrames() const { return lastSpinFrames_; }

private:
    ks::Routine I_Spin();
    bool GrantDrawn(int slot);
    void SetWheelAngle(float angle);
    void ShowFreeSpinLabel();
    void OfferVideoSpin();

    bool spinning_ = false;
    ks::RoutineId spin_ = 0;
    int lastSpinFrames_ = 0;
    SpinWheelMotion motion_;
};
