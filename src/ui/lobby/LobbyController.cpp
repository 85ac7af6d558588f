/*
 * Runs the lobby: it starts the tabs, switches between them and offers a pop-up when the lobby is
 * shown. Tab changes arrive from tabView through OnChangeTab, which records the current tab in
 * curentTab. OnStartSelectionChange enables the tab canvases for the movement, and
 * OnEndSelectionChange uses curentTab and needUpdate to leave just the current one enabled. The
 * shop shortcuts rely on the shop being the first tab.
 */
#include "ui/lobby/LobbyController.h"

#include "monetization/IAPPackController.h"
#include "platform/anim/TweenManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "ui/common/BaseDataUserUIShow.h"
#include "ui/equipment/ShopController.h"
#include "ui/layers/UICanvasController.h"
#include "ui/lobby/AbsTabLobby.h"
#include "ui/lobby/TabViewController.h"
#include "ui/rewards/OnlineBonusController.h"

// Static, so the value outlives a single lobby object. ShowLayer uses it up: true picks the IAP
// pop-up for one showing, then it is false again.
bool LobbyController::IsAllowShowPopUp = false;

void LobbyView::Init(LobbyController* owner) {
    controller = owner;
    // Clearing first keeps a repeated Init from listing the displays twice.
    listAllDataUserShow.clear();
    for (BaseDataUserUIShow* display : gameObject().GetComponentsInChildren<BaseDataUserUIShow>(true)) {
        display->Init();
        listAllDataUserShow.emplace_back(display);
    }
}

void LobbyController::StartLayer() {
    KorvaneSoldierCanvas::StartLayer();
    if (!lobbyView) lobbyView = gameObject().GetComponent<LobbyView>();
    if (lobbyView) lobbyView->Init(this);
    // Tabs start before tabView receives the callback, because OnChangeTab calls a tab's ShowLayer
    // and that may read the dataGlobal set in StartLayer.
    for (AbsTabLobby* tab : listTabLobby) tab->StartLayer();
    if (tabView)
        tabView->Init(
            this, [this](int to, int from) { OnChangeTab(to, from); }, defaultCursor);
    // Only the first tab draws and takes presses until the player swipes.
    needUpdate = false;
    for (int i = 0; i < static_cast<int>(listTabLobby.size()); ++i)
        listTabLobby[i]->SetCanvasEnableState(i == curentTab);
    engine().time().targetFrameRate = kFrameRate;
}

void LobbyController::ShowLayer() {
    KorvaneSoldierCanvas::ShowLayer();
    auto* tweens = engine().GetSystem<ks::TweenManager>();
    if (!IsAllowShowPopUp) {
        if (!OnlineBonusController::IsHaveRewardToReceived()) return;
        if (!tweens) return ShowOnLinePopUp();
        // The lobby may be gone when the delay ends. The callback holds a Ref and tests it, where
        // a captured this could dangle.
        tweens->DelayedCall(kPopUpDelay, [self = ks::Ref<LobbyController>(this)] {
            if (self) self->ShowOnLinePopUp();
        });
        return;
    }
    IsAllowShowPopUp = false;
    if (!tweens) return ShowIAPPopUp();
    tweens->DelayedCall(kPopUpDelay, [self = ks::Ref<LobbyController>(this)] {
        if (self) self->ShowIAPPopUp();
    });
}

// Without a template name for the online pop-up nothing is opened.
void LobbyController::ShowOnLinePopUp() {
    UICanvasController* ui = UICanvasController::Instance;
    if (!ui || ui->data.GetTemplate(UICanvasKey::TASK_ONLINE_POPUP).empty()) return;
    ui->ShowLayer(UICanvasKey::TASK_ONLINE_POPUP);
}

void LobbyController::ShowIAPPopUp() {
    if (!IAPPackController::IsAllowShow() || !UICanvasController::Instance) return;
    UICanvasController::Instance->ShowLayer(UICanvasKey::IAP_POPUP);
}

void LobbyController::ProcessBackButton() {
    UICanvasController* ui = UICanvasController::Instance;
    if (!ui) return;
    ks::Engine* e = &engine();
    // Captures the engine, not this, so the answer to the pop-up does not depend on the lobby
    // still existing.
    ui->ShowPopUpOption("Quit?", "Leave the game?", [e] { e->RequestQuit(); });
}

void LobbyController::MoveToShop() {
    if (tabView) tabView->OnChooseElementFromSelection(0);
}

// The tab is switched first, then the shop moves to its section. If the first tab is not a
// ShopController, only the switch happens.
void LobbyController::MoveToGemShop() {
    MoveToShop();
    if (ShopController* shop = Shop()) shop->MoveToGemSection();
}

void LobbyController::MoveToCashShop() {
    MoveToShop();
    if (ShopController* shop = Shop()) shop->MoveToCashSection();
}

ShopController* LobbyController::Shop() const {
    return listTabLobby.empty() ? nullptr : dynamic_cast<ShopController*>(listTabLobby[0]);
}

// A change from 2 to 0 hides tab 2, shows tab 0 and sets needUpdate. A report of the same tab
// calls its ShowLayer again with no HideLayer before it. Indexes outside the list skip the tab
// calls.
void LobbyController::OnChangeTab(int indexTo, int indexFrom) {
    const int count = static_cast<int>(listTabLobby.size());
    if (indexTo != indexFrom) {
        if (indexFrom >= 0 && indexFrom < count) listTabLobby[indexFrom]->HideLayer();
        needUpdate = true;
    }
    if (indexTo >= 0 && indexTo < count) listTabLobby[indexTo]->ShowLayer();
    curentTab = indexTo;
}

void LobbyController::OnStartSelectionChange() {
    for (AbsTabLobby* tab : listTabLobby) tab->SetCanvasEnableState(true);
}

// The argument is ignored: curentTab decides which canvas stays on, so OnChangeTab has to run
// before this for a change to take effect.
void LobbyController::OnEndSelectionChange(int) {
    if (!needUpdate) return;
    needUpdate = false;
    for (int i = 0; i < static_cast<int>(listTabLobby.size()); ++i)
        listTabLobby[i]->SetCanvasEnableState(i == curentTab);
}
