#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "ui/equipment/ButtonItemElement.h"

class IUpgradeController;
namespace ks {
class GameObject;
class Text;
}  // namespace ks

// One equipment slot of the browser: the equipped item's picture (or the slot's own icon when it is
// empty), a chosen mark while its type is shown, and a badge with how many items of the type the
// player holds. A tap shows its type.
class ButtonEquipmentElement : public ButtonItemElementBase {
public:
    ks::Ref<ks::Button> btnOnClick;
    ks::Ref<ks::GameObject> objectBeChooses;
    ks::Ref<ks::GameObject> objBackgroudItem;
    ks::Ref<ks::GameObject> objPanelAmount;
    ks::Ref<ks::Text> txtAmount;
    std::string defaultIcon;
    int index = 0;
    IUpgradeController* controller = nullptr;

    // Remembers the sprite the picture starts with as the empty look and makes a tap call
    // OnClickEquipElement(index).
    void Init(int slotIndex, IUpgradeController* owner);
    // The item's picture, with its background shown.
    void SetImageItem(const std::string& imageItem) override;
    // The empty look: the default icon, background hidden.
    void ResetToDefaultIcon();
    void SetBeChoose(bool isBeChoose);
    // Hides the badge for 0, shows the number otherwise.
    void SetAmountItem(int amount);

private:
    bool bound_ = false;
};
