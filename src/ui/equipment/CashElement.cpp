/*
 * Displays one cash pack and forwards its tap, with the pack's index, to the controller. Being
 * affordable changes only the look, so the controller also receives taps on packs the player
 * cannot pay for.
 */
#include "ui/equipment/CashElement.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
const ks::Color kGrey{0.45f, 0.45f, 0.48f, 1.0f};
}  // namespace

void CashElement::Init(IPurchaseCash* controller, int index) {
    controller_ = controller;
    index_ = index;
    if (bound_ || !btnOnClick) return;
    bound_ = true;
    // Reads the members at tap time, so a repeated Init changes the target without stacking
    // listeners.
    btnOnClick->onClick.AddListener([this] {
        if (controller_) controller_->PerchaseCash(index_);
    });
}

void CashElement::SetData(const std::string& icon, const std::string& title, int price) {
    if (imgPack) imgPack->SetSprite(icon);
    if (txtTittle) txtTittle->SetText(title);
    if (txtPrice) txtPrice->SetText(std::to_string(price));
}

void CashElement::SetAffordable(bool affordable) {
    affordable_ = affordable;
    // White removes the grey once the pack can be paid again.
    const ks::Color tint = affordable ? ks::Color::White() : kGrey;
    if (imgCard) imgCard->color = tint;
    if (imgPack) imgPack->color = tint;
    if (imgPricePlate) imgPricePlate->SetSprite(affordable ? "ui/button_yellow" : "ui/button_grey");
}
