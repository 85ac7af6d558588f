/*
 * Connects the lobby's upgrade tab to an equipment browser. StartLayer finds the browser, gives it
 * the reaction to a buy without enough coins and starts it with the shared data. After that the
 * click calls go straight to the browser, and are dropped when there is none.
 */
#include "ui/equipment/UIUpgadeController.h"

#include "data/profile/DataManager.h"
#include "platform/core/GameObject.h"
#include "ui/equipment/EquipmentBrowser.h"
#include "ui/layers/UICanvasController.h"
#include "ui/level/GameoverController.h"
#include "ui/lobby/LobbyController.h"

void UIUpgadeController::StartLayer() {
    AbsTabLobby::StartLayer();
    // A trial lasts until the lobby's tab starts again.
    if (dataGlobal && dataGlobal->userProfile) GameoverController::ResetTryItem(*dataGlobal->userProfile);
    if (!browser) browser = gameObject().GetComponentInChildren<EquipmentBrowser>(true);
    if (!browser) return;
    browser->onNotEnoughCoins = [] {
        // The lobby is looked up when the handler runs, not when it is set; without a canvas
        // controller or a lobby layer nothing happens.
        UICanvasController* ui = UICanvasController::Instance;
        if (LobbyController* lobby = ui ? ui->GetLayer<LobbyController>() : nullptr) lobby->MoveToGemShop();
    };
    // Comes after the trial reset and the handler, so the browser starts with both in place.
    browser->StartBrowser(dataGlobal);
}

void UIUpgadeController::ShowLayer() {
    if (browser) browser->ChooseType(0);
}

void UIUpgadeController::OnClickWatchVideoToEquipItem(int idItem) {
    if (browser) browser->OnClickWatchVideoToEquipItem(idItem);
}

void UIUpgadeController::OnClickBuyItem(int idItem) {
    if (browser) browser->OnClickBuyItem(idItem);
}

void UIUpgadeController::OnClickEquipItem(int idItem) {
    if (browser) browser->OnClickEquipItem(idItem);
}

void UIUpgadeController::OnClickEquipElement(int index) {
    if (browser) browser->OnClickEquipElement(index);
}

void UIUpgadeController::OnClickInfoItem(int idItem) {
    if (browser) browser->OnClickInfoItem(idItem);
}
