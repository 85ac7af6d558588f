#pragma once
#include "data/catalogue/AbsShopData.h"
#include "data/catalogue/CatalogueIds.h"

// A store product as the shop lists it: what kind of goods it grants, how many (plus a bonus), and
// the badges the shop may show on it. Its id is the product's index in the store product list.
struct InAppShopData : AbsShopData {
    InAppProductType type = InAppProductType::GEM;
    bool isBestPrice = false;
    bool isMostPopular = false;
    int quantity = 0;
    int bonus = 0;
};
