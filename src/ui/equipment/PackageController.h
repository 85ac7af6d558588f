#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class InAppPurchaseController;
class PackageElement;
class ShopController;
namespace ks {
class Transform;
}

// The shop's list of offer packages. Element i sells the product DataConfig::packageIndexInApp[i];
// the starter offer's card leaves the list once the player owns it.
class PackageController : public ks::Behaviour {
public:
    ks::Ref<ks::Transform> contentPackage;
    std::vector<PackageElement*> listPackage;
    ShopController* controller = nullptr;

    // Binds every element to `shop` and writes the prices the store already knows.
    void InitPackage(ShopController* shop);
    void SetPricePack(int index, const std::string& price);
    // Every element's price from the store (empty when it is not ready).
    void RefreshPrices(const InAppPurchaseController* store);
    // Hides the starter offer's card once it is owned.
    void RefreshOwned(bool starterOwned);
    // A card's buy button was tapped.
    void OnClickPackage(int index);
    // The product index element `index` sells, or -1.
    static int ProductOf(int index);
};
