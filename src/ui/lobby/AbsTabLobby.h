#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class DataManager;
namespace ks {
class Button;
class Canvas;
class Text;
class UiInputReceiver;
}  // namespace ks

// The base of the lobby's tabs: one page of the lobby's swiped tab strip, with its own canvas so a
// tab that is not shown neither draws nor takes presses.
class AbsTabLobby : public ks::Behaviour {
public:
    DataManager* dataGlobal = nullptr;
    ks::Ref<ks::Canvas> canvas;
    ks::Ref<ks::UiInputReceiver> inputReceiver;

    // Once, when the lobby layer starts: takes the data manager.
    virtual void StartLayer();
    // The tab became the current one.
    virtual void ShowLayer() {}
    // The tab stopped being the current one.
    virtual void HideLayer() {}

    // Enables or disables the tab's canvas and its input together.
    void SetCanvasEnableState(bool isActive);
    bool IsCanvasEnabled() const;
};

// The ranking tab: the player's own record (there is no ranking server).
class UIRankingController : public AbsTabLobby {
public:
    ks::Ref<ks::Text> txtLevelsWon;
    ks::Ref<ks::Text> txtAchievements;

    void ShowLayer() override;
};

// The settings tab: the music and sound mute toggles.
class UISettingController : public AbsTabLobby {};
