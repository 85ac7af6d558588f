#pragma once
#include "platform/core/Ref.h"
#include "ui/equipment/Int2.h"
#include "ui/layers/KorvaneSoldierCanvas.h"

class ItemInformationView;

// The item information layer (ITEM_INFORMATION): one copy of an item with its picture, type, rank,
// level and statistics, and a button that takes it off when it is equipped. The caller stores what
// to show with SetInformation, then shows the layer.
class ItemInformationScreenController : public KorvaneSoldierCanvas {
public:
    ks::Ref<ItemInformationView> itemView;
    static Int2 currentId;
    static bool isEquipping;
    int levelOfItem = 0;
    int rankOfItem = 0;

    // The copy (item id, copy index) the next showing describes, and whether it is equipped.
    static void SetInformation(int id_x, int id_y, bool isEquipped);
    static void ResetStatics() {
        currentId = Int2::zero;
        isEquipping = false;
    }

    void StartLayer() override;
    // Reloads the board for the stored copy.
    void ShowLayer() override;
    // Unequips the item's slot when it is equipped (the gun slot gets gun 100), else equips it when
    // owned; then closes.
    void OnClickEquipOrUnEquip();
    // The lobby swipes to its shop tab; nothing without a lobby.
    void OnGoShop();
};
