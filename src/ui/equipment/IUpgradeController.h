#pragma once

// What a row and a slot button of the equipment browser ask of the screen that hosts them (the
// lobby's upgrade tab and the upgrade popup).
class IUpgradeController {
public:
    virtual ~IUpgradeController() = default;
    // Unlocks the item for a trial after a watched video.
    virtual void OnClickWatchVideoToEquipItem(int idItem) = 0;
    // Buys the item for cash.
    virtual void OnClickBuyItem(int idItem) = 0;
    // Equips an owned item in its slot.
    virtual void OnClickEquipItem(int idItem) = 0;
    // A slot button was tapped: shows its type.
    virtual void OnClickEquipElement(int index) = 0;
    // The row's information button: shows the item on the information screen.
    virtual void OnClickInfoItem(int idItem) = 0;
};
