/*
 * Sets an item picture's sprite and visibility, and gives a button one replaceable action. The
 * button gets a single listener that looks the action up at tap time.
 */
#include "ui/equipment/ButtonItemElement.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void ButtonItemElementBase::SetImageItem(const std::string& imageItem) {
    if (!imgItem) return;
    imgItem->SetSprite(imageItem);
    imgItem->preserveAspect = true;
}

void ButtonItemElementBase::SetActiveState(bool isActive) {
    gameObject().SetActive(isActive);
}

bool ButtonItemElementBase::IsActive() const {
    return gameObject().activeSelf();
}

void ButtonItemElement::Init(std::function<void()> inputAction) {
    actionOnClick = std::move(inputAction);
    if (!btnOnClick) btnOnClick = gameObject().GetComponent<ks::Button>();
    // Without a button bound_ stays false, so a later Init can still attach the listener.
    if (bound_ || !btnOnClick) return;
    bound_ = true;
    btnOnClick->onClick.AddListener([this] {
        if (actionOnClick) actionOnClick();
    });
}
