/*
 * Passes a card's tap to its PackageController together with the card's index.
 */
#include "ui/equipment/PackageElement.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/equipment/PackageController.h"

void PackageElement::Init(int packageIndex, PackageController* owner) {
    index = packageIndex;
    controller = owner;
    // The listener reads index and controller at tap time, so a repeated Init updates both without
    // adding a second listener.
    if (bound_ || !btnOnClick) return;
    bound_ = true;
    btnOnClick->onClick.AddListener([this] {
        if (controller) controller->OnClickPackage(index);
    });
}

void PackageElement::SetPrice(const std::string& text) {
    if (txtPrice) txtPrice->SetText(text);
}

void PackageElement::SetStateOnOff(bool on) {
    gameObject().SetActive(on);
}
