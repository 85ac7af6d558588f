#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class PackageController;
namespace ks {
class Button;
class Text;
}  // namespace ks

// One offer package of the shop: its card, its store price and its buy button.
class PackageElement : public ks::Behaviour {
public:
    ks::Ref<ks::Text> txtPrice;
    ks::Ref<ks::Button> btnOnClick;
    PackageController* controller = nullptr;
    int index = 0;

    // A tap asks the shop to buy package `packageIndex`; `owner` must outlive the element.
    void Init(int packageIndex, PackageController* owner);
    void SetPrice(const std::string& text);
    // Shows or hides the whole card.
    void SetStateOnOff(bool on);

private:
    bool bound_ = false;
};
