#pragma once
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "ui/layers/KorvaneSoldierCanvas.h"

namespace ks {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace ks
class UI_ItemElement;
class UserProfileController;

// How the last level ended.
enum class GameOverState : int { WIN = 0, LOSE = 1 };

// The end-of-level screen (END_GAME): the win or loss banner, the level's rewards credited when it
// shows (once per ending, however often it shows), a video that triples the money picked up, and
// the ways on: home, replay, next level. Every third chest key becomes a chest.
class GameoverController : public KorvaneSoldierCanvas {
public:
    // The end state of the last level; holds the last value written (the game manager writes it).
    static GameOverState state;
    // Back to the state at application start (tests).
    static void ResetStatics() { state = GameOverState::WIN; }

    static constexpr float kButtonsDelay = 2.0f;
    static constexpr int kKeysPerCrate = 3;

    ks::Ref<ks::Text> txtBanner;
    ks::Ref<ks::Image> imgBanner;
    std::string animWin = "VICTORY", animLose = "DEFEAT";
    std::string sprWin = "ui/popup_header", sprLose = "ui/panel_dark";
    ks::Ref<ks::Button> btnClose, btnWatchVideoToX3, btnGoNextLevel, btnGoReplay;
    ks::Ref<ks::GameObject> fxWin;
    ks::Ref<ks::GameObject> transParentItem;

    void StartLayer() override;
    void ShowLayer() override;

    // The buttons appear (2 s after show), then a chest from three keys or the offer popup.
    void EnableInterac();
    void OnClickWatchVideo();
    void OnWatchVideoDone();
    void OnClickGoHome();
    void OnClickGoNextLevel();
    void OnClickReplay();
    // The chest popup's accept: the opening screen takes the chest with its reward; until then it
    // stays in stock.
    void OnClickOpenCrate();

    // Ends the trial of every lent item (held in no quantity), equipped or not, in one saved
    // group: its trial count goes to 0 and a slot that wears it falls back (the gun to 100).
    static void ResetTryItem(UserProfileController& profile);

    // The reward elements shown now.
    const std::vector<ks::Ref<UI_ItemElement>>& GetRewardElements() const { return elements_; }

private:
    void ShowRewards(bool credit);
    void AddReward(const std::string& icon, int amount, bool firstTime);
    void ClearRewards();
    std::vector<ks::Ref<UI_ItemElement>> elements_;
    ks::RoutineId buttonsInvoke_ = 0;
};
