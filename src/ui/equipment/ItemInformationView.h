#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class ExtendButton;
class ItemInformationScreenController;
namespace ks {
class Button;
class Image;
class Text;
}  // namespace ks

// The board of the item information screen: picture, type icon, rank frame, name and level,
// statistics, and the equip button.
class ItemInformationView : public ks::Behaviour {
public:
    ItemInformationScreenController* controller = nullptr;
    ks::Ref<ks::Button> btnBackground;
    ks::Ref<ks::Button> btnClose;
    ks::Ref<ks::Button> btnEquipOrUnEquip;
    std::string spriteEquip = "ui/button_green";
    std::string sprteUnequip = "ui/button_red";
    ks::Ref<ExtendButton> btnUpgrade;
    ks::Ref<ks::Image> imgBounder;
    ks::Ref<ks::Image> imgIconType;
    ks::Ref<ks::Image> imgItem;
    ks::Ref<ks::Text> txtNameAndLevel;
    ks::Ref<ks::Text> txtContentDescribe;
    ks::Ref<ks::Text> txtEquip;
    ks::Ref<ks::Text> txtUpgradeContent;

    void SetImageItem(const std::string& imageItem);
    // The item type's icon (the data resource's sprite for the type).
    void SetType(const std::string& typeIcon);
    // "Unequip" with the unequip look, or "Equip".
    void SetEquipping(bool isEquipped);
    void SetNameAndLevel(const std::string& content);
    void SetContent(const std::string& content);
    // The frame's tint: the rank's colour.
    void SetTypeBound(const std::string& hexColour);
    void SetUpgradeText(const std::string& content);
};
