/*
 * Writes prepared texts, sprites and colours into the item board's widgets, skipping those that
 * are not set. It makes no decisions about the item, as ItemInformationScreenController supplies
 * the values.
 */
#include "ui/equipment/ItemInformationView.h"

#include "data/profile/StringHelper.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Splits six hex digits into red, green and blue bytes: "FF8000" gives 255, 128 and 0, each cast
// keeping the lowest eight bits. Text of another length gives white; six characters must be hex
// digits, as std::stoul throws when it finds no number.
ks::Color FromHex(const std::string& hex) {
    if (hex.size() != 6) return ks::Color::White();
    const unsigned long v = std::stoul(hex, nullptr, 16);
    return ks::Color::FromBytes(static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                                static_cast<uint8_t>(v));
}

}  // namespace

void ItemInformationView::SetImageItem(const std::string& imageItem) {
    if (!imgItem) return;
    imgItem->SetSprite(imageItem);
    imgItem->preserveAspect = true;
}

void ItemInformationView::SetType(const std::string& typeIcon) {
    if (!imgIconType) return;
    imgIconType->SetSprite(typeIcon);
    imgIconType->preserveAspect = true;
}

void ItemInformationView::SetEquipping(bool isEquipped) {
    if (txtEquip)
        txtEquip->SetText(std::string(isEquipped ? StringHelper::EQUIPPED : StringHelper::NOT_EQUIPPED));
    // The look is swapped on the Image that shares the button's object; without one, just the
    // label changes.
    if (btnEquipOrUnEquip)
        if (ks::Image* look = btnEquipOrUnEquip->gameObject().GetComponent<ks::Image>())
            look->SetSprite(isEquipped ? sprteUnequip : spriteEquip);
}

void ItemInformationView::SetNameAndLevel(const std::string& content) {
    if (txtNameAndLevel) txtNameAndLevel->SetText(content);
}

void ItemInformationView::SetContent(const std::string& content) {
    if (txtContentDescribe) txtContentDescribe->SetText(content);
}

void ItemInformationView::SetTypeBound(const std::string& hexColour) {
    if (imgBounder) imgBounder->color = FromHex(hexColour);
}

void ItemInformationView::SetUpgradeText(const std::string& content) {
    if (txtUpgradeContent) txtUpgradeContent->SetText(content);
}
