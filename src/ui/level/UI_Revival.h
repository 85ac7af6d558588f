#pragma once
#include <array>
#include <string>

#include "platform/core/Ref.h"
#include "ui/layers/KorvaneSoldierCanvas.h"

namespace ks {
class Button;
class Image;
class Text;
}  // namespace ks

// The revival screen (REVIVE): 9 seconds to bring the fallen player back, once a level, by a video
// or for 20 diamonds; closing it or running out of time opens the end screen. A choice ends the
// countdown for good; a video on screen freezes it, and one that pays nothing lets it go on.
class UI_Revival : public KorvaneSoldierCanvas {
public:
    static constexpr int timeWait = 9;
    static constexpr int kGemPrice = 20;

    float counter = static_cast<float>(timeWait);
    ks::Ref<ks::Button> btnWatchVideo, btnByGem, btnClose;
    ks::Ref<ks::Image> fillCircle;
    ks::Ref<ks::Text> txtNumberShow;
    std::array<const char*, 10> listNumber{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // The countdown waits for the small shop opened over this screen.
    bool isPaused = false;

    void StartLayer() override;
    void ShowLayer() override;
    void EnableLayer() override;
    void UpdateEachSecond() override;
    void UpdateLayer() override;

    void OnClickClose();
    void OnClickWatchVideo();
    void OnClickBuyGem();

    // Revived or gone to the end screen: nothing counts any more.
    bool IsChoiceMade() const { return choiceMade_; }
    // A video asked for here is on screen or its payout waits.
    bool IsWaitingForVideo() const;

private:
    void Revive(const char* analyticsEvent);
    bool choiceMade_ = false;
    bool videoAsked_ = false;
};
