#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class Button;
}

// A button on other screens that swipes the lobby to its shop: type 0 to the cash section, 1 to
// the gem section. Without a lobby on screen a tap does nothing.
class ButtonGoShop : public ks::Behaviour {
public:
    static constexpr int kToCash = 0;
    static constexpr int kToGem = 1;

    ks::Ref<ks::Button> btnEvent;
    int goToShopType = kToCash;

    void Start() override;
    void OnClick();

private:
    bool bound_ = false;
};
