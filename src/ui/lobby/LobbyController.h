#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "ui/layers/KorvaneSoldierCanvas.h"

class AbsTabLobby;
class BaseDataUserUIShow;
class LobbyController;
class ShopController;
class TabViewController;

// The lobby's currency displays.
class LobbyView : public ks::Behaviour {
public:
    std::vector<ks::Ref<BaseDataUserUIShow>> listAllDataUserShow;
    LobbyController* controller = nullptr;

    // Collects every currency display under the lobby and shows its value.
    void Init(LobbyController* owner);
};

// The lobby layer (CANVAS_LOBBY): five swiped tabs under a tab bar; the map (tab 2) first.
class LobbyController : public KorvaneSoldierCanvas {
public:
    ks::Ref<LobbyView> lobbyView;
    ks::Ref<TabViewController> tabView;
    // By tab index; the shop is tab 0.
    std::vector<AbsTabLobby*> listTabLobby;
    int curentTab = 0;
    bool needUpdate = false;
    static constexpr int defaultCursor = 2;
    // Set by the start scene; the first lobby showing after it may offer the pack.
    static bool IsAllowShowPopUp;
    // The lobby draws at this rate.
    static constexpr int kFrameRate = 30;
    // Seconds after the showing before an automatic popup opens.
    static constexpr float kPopUpDelay = 0.05f;

    void StartLayer() override;
    void ShowLayer() override;
    // The back key asks whether to leave the game instead of closing the only screen.
    void ProcessBackButton() override;

    void MoveToShop();
    void MoveToGemShop();
    void MoveToCashShop();

    void OnChangeTab(int indexTo, int indexFrom);
    void OnStartSelectionChange();
    void OnEndSelectionChange(int index);

    static void ResetStatics() { IsAllowShowPopUp = false; }

private:
    void ShowIAPPopUp();
    // The online bonus, when a checkpoint is waiting.
    void ShowOnLinePopUp();
    ShopController* Shop() const;
};
