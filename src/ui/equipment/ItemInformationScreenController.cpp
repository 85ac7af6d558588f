/*
 * Shows one item on the information board and lets the player equip it or take it off. The item
 * and its equipped state are static, so a caller sets them through SetInformation before the layer
 * is shown. StartLayer finds the board and wires its buttons once, while ShowLayer refills it from
 * the shop catalogue and the player's inventory at each showing.
 */
#include "ui/equipment/ItemInformationScreenController.h"

#include "data/catalogue/DataConfig.h"
#include "data/profile/DataManager.h"
#include "data/profile/UserProfileController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/common/ExtendButton.h"
#include "ui/equipment/EquipmentRules.h"
#include "ui/equipment/ItemInformationView.h"
#include "ui/layers/UICanvasController.h"
#include "ui/lobby/LobbyController.h"

Int2 ItemInformationScreenController::currentId{};
bool ItemInformationScreenController::isEquipping = false;

void ItemInformationScreenController::SetInformation(int id_x, int id_y, bool isEquipped) {
    currentId = Int2{id_x, id_y};
    isEquipping = isEquipped;
}

void ItemInformationScreenController::StartLayer() {
    KorvaneSoldierCanvas::StartLayer();
    // A board assigned beforehand is kept; otherwise the layer's children are searched.
    if (!itemView) itemView = gameObject().GetComponentInChildren<ItemInformationView>(true);
    ItemInformationView* view = itemView.Get();
    if (!view) return;
    view->controller = this;
    if (view->btnClose) view->btnClose->onClick.AddListener([this] { Close(); });
    if (view->btnBackground) view->btnBackground->onClick.AddListener([this] { Close(); });
    if (view->btnEquipOrUnEquip)
        view->btnEquipOrUnEquip->onClick.AddListener([this] { OnClickEquipOrUnEquip(); });
    // Upgrading items has no rule yet: the button shows but takes no tap.
    if (view->btnUpgrade) view->btnUpgrade->AddListener([] {});
}

void ItemInformationScreenController::ShowLayer() {
    KorvaneSoldierCanvas::ShowLayer();
    ItemInformationView* view = itemView.Get();
    if (!view || !dataGlobal || !dataGlobal->userProfile || !dataGlobal->dataShop) return;
    const int id = currentId.x;
    const AbsItemShopData* shop = dataGlobal->dataShop->GetItemShopData(id);
    // An id unknown to the shop or the catalogue leaves the board as it was. The check also comes
    // before the item's type is used as an array index.
    if (!shop || !DataConfig::GetItemIndex(id)) return;
    const AbsKorvaneItemInventory* held = dataGlobal->userProfile->GetItemInventory(id);
    // An item the player does not hold is described at level 0 and rank 0.
    levelOfItem = held ? held->levelOfItem : 0;
    rankOfItem = held ? held->rankOfItem : 0;
    // The data resource's picture comes first; the shop icon stands in when it has none.
    view->SetImageItem(dataGlobal->dataResource.GetImageItem(id).value_or(shop->icon));
    const int type = static_cast<int>(DataConfig::GetItemType(id));
    view->SetType(dataGlobal->dataResource.listImageTypeItem[static_cast<size_t>(type)]);
    view->SetEquipping(isEquipping);
    if (view->btnUpgrade) view->btnUpgrade->SetInteraction(false);
    const DataShopController& data = *dataGlobal->dataShop;
    view->SetNameAndLevel(EquipmentRules::GetNameAndLevel(data, id, levelOfItem, rankOfItem));
    view->SetContent(EquipmentRules::GetDescription(data, id, levelOfItem, rankOfItem));
    view->SetTypeBound(std::string(DataConfig::GetRankColor(rankOfItem)));
}

void ItemInformationScreenController::OnClickEquipOrUnEquip() {
    if (isEquipping && dataGlobal && dataGlobal->userProfile && DataConfig::GetItemIndex(currentId.x)) {
        // The item type's number doubles as the slot index, so the catalogue check above has to
        // come first.
        const int slot = static_cast<int>(DataConfig::GetItemType(currentId.x));
        // The slot may have changed since the screen opened: take off only this item.
        if (dataGlobal->userProfile->dataPlayer.arrayItemEquipping[static_cast<size_t>(slot)] == currentId.x)
            dataGlobal->userProfile->UnEquipItem(slot);
        isEquipping = false;
    } else if (dataGlobal && dataGlobal->userProfile) {
        // "Equip" equips an item the player owns; one not owned stays as it is.
        EquipmentRules::Equip(*dataGlobal->userProfile, currentId.x);
    }
    // The layer closes whichever branch ran, even when nothing was equipped or removed.
    Close();
}

void ItemInformationScreenController::OnGoShop() {
    UICanvasController* ui = UICanvasController::Instance;
    // GetLayer may find no lobby, in which case the call does nothing.
    if (LobbyController* lobby = ui ? ui->GetLayer<LobbyController>() : nullptr) lobby->MoveToShop();
}
