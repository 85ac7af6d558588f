#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "ui/equipment/CashElement.h"
#include "ui/equipment/GemElement.h"
#include "ui/layers/KorvaneSoldierCanvas.h"

class DataShopController;
class UserProfileController;
namespace ks {
class Button;
class Transform;
}  // namespace ks

// The small shop (MINI_SHOP) opened over the revival and booster screens: the gem packs through the
// store and the cash packs for gems, bought at once without a question. A cash pack out of reach
// looks greyed and a tap on it does nothing. Gem prices appear as soon as the store is ready, also
// when it became ready after the shop opened.
class MiniShopController : public KorvaneSoldierCanvas, public IPurchaseGem, public IPurchaseCash {
public:
    ks::Ref<ks::Transform> parentPackElement;
    ks::Ref<ks::Button> btnClose;
    std::function<CashElement*(ks::Transform& parent)> cashElementTemplate;
    std::vector<CashElement*> listCashElement;
    std::function<GemElement*(ks::Transform& parent)> gemElement;
    std::vector<GemElement*> listGemElement;
    int indexGemPack = -1;
    // Where element i of each kind sits under parentPackElement.
    std::vector<ks::Vec2> listPositionGem;
    std::vector<ks::Vec2> listPositionCash;

    void StartLayer() override;
    void ShowLayer() override;
    void UpdateLayer() override;

    void PerchaseGem(int index) override;
    void PerchaseCash(int index) override;
    // The delivered product's message (the store granted it already).
    void OnStoreDelivered(const std::string& productId);
    bool ArePricesFilled() const { return pricesFilled_; }

private:
    void FillStorePrices();
    void RefreshAffordable();
    UserProfileController* Profile() const;
    const DataShopController* Shop() const;

    bool pricesFilled_ = false;
};
