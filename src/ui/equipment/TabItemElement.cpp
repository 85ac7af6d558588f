/*
 * Fills one row of an item list and turns taps on its buttons into controller calls that carry the
 * row's item id. Init wires the buttons once; the setters can then refill the row with another
 * item, because the listeners read the id at tap time. Ownership and equipped state arrive by
 * separate calls, and the two flags kept from them decide together whether the equip button shows.
 */
#include "ui/equipment/TabItemElement.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/equipment/IUpgradeController.h"

namespace {

// The listener keeps the row's address and reads its controller and id at each tap, so the row
// must outlive it.
void Bind(const ks::Ref<ks::Button>& button, TabItemElement* row, void (IUpgradeController::*call)(int)) {
    if (!button) return;
    button->onClick.AddListener([row, call] {
        if (row->uiUpgradeController && row->idItem != 0) (row->uiUpgradeController->*call)(row->idItem);
    });
}

}  // namespace

void TabItemElement::Init(IUpgradeController* uiUpgradeElement) {
    uiUpgradeController = uiUpgradeElement;
    // A second Init swaps the controller but adds no listeners, or one tap would make its call
    // twice.
    if (bound_) return;
    bound_ = true;
    Bind(btnBuy, this, &IUpgradeController::OnClickBuyItem);
    Bind(btnEquip, this, &IUpgradeController::OnClickEquipItem);
    Bind(btnTryByWatchVideo, this, &IUpgradeController::OnClickWatchVideoToEquipItem);
    Bind(btnInfo, this, &IUpgradeController::OnClickInfoItem);
}

void TabItemElement::SetDataItem(int id, const std::string& icon, const std::string& description) {
    idItem = id;
    if (imgSprItem) {
        imgSprItem->SetSprite(icon);
        imgSprItem->preserveAspect = true;
    }
    if (txtDescription) txtDescription->SetText(description);
}

void TabItemElement::SetActive(bool isActive) {
    gameObject().SetActive(isActive);
}

void TabItemElement::SetBeChoosed(bool isChoosed) {
    if (objBeChoosing) objBeChoosing->SetActive(isChoosed);
}

void TabItemElement::SetStateOwned(bool isOwned) {
    owned_ = isOwned;
    if (objOwned) objOwned->SetActive(isOwned);
    if (objNotOwn) objNotOwn->SetActive(!isOwned);
    // The buttons sit on the row itself (so a script finds ItemRow_k/BtnBuy): each follows its group.
    if (btnBuy) btnBuy->gameObject().SetActive(!isOwned);
    if (btnTryByWatchVideo) btnTryByWatchVideo->gameObject().SetActive(!isOwned);
    // Reads both flags, as SetStateButtonEquip does, so the two setters may run in either order:
    // owned and equipped hides the button, owned and not equipped shows it.
    if (btnEquip) btnEquip->gameObject().SetActive(isOwned && !equipped_);
}

void TabItemElement::SetPriceBuy(int price) {
    if (txtPriceBuy) txtPriceBuy->SetText(std::to_string(price));
}

void TabItemElement::SetStateButtonEquip(bool isEquipped) {
    equipped_ = isEquipped;
    if (btnEquip) {
        btnEquip->interactable = !isEquipped;
        btnEquip->gameObject().SetActive(owned_ && !isEquipped);
    }
    if (objEquipped) objEquipped->SetActive(isEquipped);
}
