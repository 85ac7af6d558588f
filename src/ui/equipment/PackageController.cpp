/*
 * Links the offer cards to the shop that sells them, with a card's position in listPackage as the
 * shared key. InitPackage gives each card its position, a tap brings it back through
 * OnClickPackage, and ProductOf turns it into a product index for the price and the starter check.
 * Until InitPackage has run, a tap goes nowhere.
 */
#include "ui/equipment/PackageController.h"

#include "data/catalogue/CatalogueIds.h"
#include "data/catalogue/DataConfig.h"
#include "ui/equipment/PackageElement.h"
#include "ui/equipment/ShopController.h"
#include "ui/equipment/ShopTrade.h"

int PackageController::ProductOf(int index) {
    if (index < 0 || index >= static_cast<int>(DataConfig::packageIndexInApp.size())) return -1;
    return static_cast<int>(DataConfig::packageIndexInApp[static_cast<size_t>(index)]);
}

void PackageController::InitPackage(ShopController* shop) {
    controller = shop;
    for (size_t i = 0; i < listPackage.size(); ++i) listPackage[i]->Init(static_cast<int>(i), this);
}

void PackageController::SetPricePack(int index, const std::string& price) {
    if (index < 0 || index >= static_cast<int>(listPackage.size())) return;
    listPackage[static_cast<size_t>(index)]->SetPrice(price);
}

void PackageController::RefreshPrices(const InAppPurchaseController* store) {
    for (size_t i = 0; i < listPackage.size(); ++i)
        SetPricePack(static_cast<int>(i), ShopTrade::PriceOf(store, ProductOf(static_cast<int>(i))));
}

void PackageController::RefreshOwned(bool starterOwned) {
    for (size_t i = 0; i < listPackage.size(); ++i) {
        const bool starter =
            ProductOf(static_cast<int>(i)) == static_cast<int>(indexInappProduct::START_OFFER);
        // Cards other than the starter stay visible whatever the flag says, and the starter's card
        // returns if the flag is false again.
        listPackage[i]->SetStateOnOff(!(starter && starterOwned));
    }
}

void PackageController::OnClickPackage(int index) {
    if (controller) controller->OnClickBuyPackage(index);
}
