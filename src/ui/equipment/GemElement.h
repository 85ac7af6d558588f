#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace ks

// What a gem pack's tap asks for: buying gem pack `index` through the store.
class IPurchaseGem {
public:
    virtual ~IPurchaseGem() = default;
    virtual void PerchaseGem(int index) = 0;
};

// One gem pack of a shop: icon, amount, the store's price and the best-deal marker.
class GemElement : public ks::Behaviour {
public:
    ks::Ref<ks::Button> btnOnClick;
    ks::Ref<ks::Text> txtTittle;
    ks::Ref<ks::Text> txtPrice;
    ks::Ref<ks::Image> imgPack;
    ks::Ref<ks::GameObject> bestDealObj;

    // A tap calls `controller->PerchaseGem(index)`; `controller` must outlive the element (it owns
    // the element's object).
    void Init(IPurchaseGem* controller, int index);
    // The icon and the title.
    void SetData(const std::string& icon, const std::string& title);
    void SetBestDeal(bool on);
    void SetPrice(const std::string& text);
    int GetIndex() const { return index_; }

private:
    IPurchaseGem* controller_ = nullptr;
    int index_ = 0;
    bool bound_ = false;
};
