/*
 * Switches one slot between its filled and empty looks and reports taps to the controller with the
 * slot's index. Init has to run before ResetToDefaultIcon, because it captures the sprite that the
 * empty look uses.
 */
#include "ui/equipment/ButtonEquipmentElement.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/equipment/IUpgradeController.h"

void ButtonEquipmentElement::Init(int slotIndex, IUpgradeController* owner) {
    index = slotIndex;
    controller = owner;
    // Captured only while unset, so a repeated Init does not mistake an equipped item's picture
    // for the empty look.
    if (imgItem && defaultIcon.empty()) defaultIcon = imgItem->sprite;
    if (!btnOnClick) btnOnClick = gameObject().GetComponent<ks::Button>();
    if (bound_ || !btnOnClick) return;
    bound_ = true;
    // Controller and index are read at tap time, so a later Init redirects the tap without adding
    // a second listener.
    btnOnClick->onClick.AddListener([this] {
        if (controller) controller->OnClickEquipElement(index);
    });
}

void ButtonEquipmentElement::SetImageItem(const std::string& imageItem) {
    ButtonItemElementBase::SetImageItem(imageItem);
    if (imgItem) imgItem->color = ks::Color::White();
    if (objBackgroudItem) objBackgroudItem->SetActive(true);
}

void ButtonEquipmentElement::ResetToDefaultIcon() {
    ButtonItemElementBase::SetImageItem(defaultIcon);
    // The empty slot's icon is a faint outline of what goes there.
    if (imgItem) imgItem->color = ks::Color{1.0f, 1.0f, 1.0f, 0.3f};
    if (objBackgroudItem) objBackgroudItem->SetActive(false);
}

void ButtonEquipmentElement::SetBeChoose(bool isBeChoose) {
    if (objectBeChooses) objectBeChooses->SetActive(isBeChoose);
}

void ButtonEquipmentElement::SetAmountItem(int amount) {
    if (objPanelAmount) objPanelAmount->SetActive(amount != 0);
    if (txtAmount && amount != 0) txtAmount->SetText(std::to_string(amount));
}
