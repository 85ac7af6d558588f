#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class Button;
class Image;
class Text;
}  // namespace ks

// What a cash pack's tap asks for: buying cash pack `index` with gems.
class IPurchaseCash {
public:
    virtual ~IPurchaseCash() = default;
    virtual void PerchaseCash(int index) = 0;
};

// One cash pack of a shop: icon, amount and its price in gems.
class CashElement : public ks::Behaviour {
public:
    ks::Ref<ks::Button> btnOnClick;
    ks::Ref<ks::Text> txtTittle;
    ks::Ref<ks::Text> txtPrice;
    ks::Ref<ks::Image> imgPack;
    // The card's background, greyed when the pack is out of reach.
    ks::Ref<ks::Image> imgCard;
    // The price plate: yellow when the pack can be paid, grey when not.
    ks::Ref<ks::Image> imgPricePlate;

    // A tap calls `controller->PerchaseCash(index)`; `controller` must outlive the element.
    void Init(IPurchaseCash* controller, int index);
    // The icon, the title and the price in gems (a decimal number).
    void SetData(const std::string& icon, const std::string& title, int price);
    // Greys the card (and its icon) when the player cannot pay for it; it still takes taps.
    void SetAffordable(bool affordable);
    bool IsAffordable() const { return affordable_; }
    int GetIndex() const { return index_; }

private:
    IPurchaseCash* controller_ = nullptr;
    int index_ = 0;
    bool bound_ = false;
    bool affordable_ = true;
};
