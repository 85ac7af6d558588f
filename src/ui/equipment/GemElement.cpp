/*
 * Fills one gem pack's widgets, skipping missing ones, and passes a tap to the controller with the
 * pack's index.
 */
#include "ui/equipment/GemElement.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void GemElement::Init(IPurchaseGem* controller, int index) {
    controller_ = controller;
    index_ = index;
    // A second Init changes the controller and index but adds no second listener, so one tap asks
    // for one purchase.
    if (bound_ || !btnOnClick) return;
    bound_ = true;
    btnOnClick->onClick.AddListener([this] {
        if (controller_) controller_->PerchaseGem(index_);
    });
}

void GemElement::SetData(const std::string& icon, const std::string& title) {
    if (imgPack) imgPack->SetSprite(icon);
    if (txtTittle) txtTittle->SetText(title);
}

void GemElement::SetBestDeal(bool on) {
    if (bestDealObj) bestDealObj->SetActive(on);
}

void GemElement::SetPrice(const std::string& text) {
    if (txtPrice) txtPrice->SetText(text);
}
