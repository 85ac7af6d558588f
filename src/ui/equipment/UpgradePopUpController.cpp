/*
 * Runs the equipment browser inside a popup with a back button and currency displays. StartLayer
 * does the wiring and starts the browser, and ShowLayer brings it up to date at each opening. The
 * click calls are passed on to the browser, or dropped when there is none.
 */
#include "ui/equipment/UpgradePopUpController.h"

#include "data/profile/StringHelper.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/common/BaseDataUserUIShow.h"
#include "ui/equipment/EquipmentBrowser.h"
#include "ui/layers/UICanvasController.h"

void UpgradePopUpController::StartLayer() {
    KorvaneSoldierCanvas::StartLayer();
    if (btnBack) btnBack->onClick.AddListener([this] { Close(); });
    for (const ks::Ref<BaseDataUserUIShow>& display : listBaseDataShow)
        if (display) display->Init();
    if (!browser) browser = gameObject().GetComponentInChildren<EquipmentBrowser>(true);
    if (!browser) return;
    // Set before StartBrowser, so the browser has its reaction to a buy without enough coins from
    // the start.
    browser->onNotEnoughCoins = [] {
        if (UICanvasController* ui = UICanvasController::Instance)
            ui->ShowPopUpWarning(std::string(StringHelper::TITTLE_OOPS),
                                 std::string(StringHelper::CONTENT_NOT_ENOUGH_COIN));
    };
    browser->StartBrowser(dataGlobal);
}

void UpgradePopUpController::ShowLayer() {
    KorvaneSoldierCanvas::ShowLayer();
    if (!browser) return;
    // Opens on the guns, type 0. Choosing a type that is already shown reloads nothing, so this
    // call alone could leave old rows on screen.
    browser->ChooseType(0);
    // What changed while the popup was closed (a level's end took lent items back) shows again.
    browser->Refresh();
}

void UpgradePopUpController::OnClickWatchVideoToEquipItem(int idItem) {
    if (browser) browser->OnClickWatchVideoToEquipItem(idItem);
}

void UpgradePopUpController::OnClickBuyItem(int idItem) {
    if (browser) browser->OnClickBuyItem(idItem);
}

void UpgradePopUpController::OnClickEquipItem(int idItem) {
    if (browser) browser->OnClickEquipItem(idItem);
}

void UpgradePopUpController::OnClickEquipElement(int index) {
    if (browser) browser->OnClickEquipElement(index);
}

void UpgradePopUpController::OnClickInfoItem(int idItem) {
    if (browser) browser->OnClickInfoItem(idItem);
}
