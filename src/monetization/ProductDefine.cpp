/*
 * Builds the product ids at run time and maps an id back to its index. Init must run before the
 * list or IndexOf is of use, since the products start with empty ids and the list starts empty.
 * The position in the list is the product index by which purchases look up their grant.
 */
#include "monetization/ProductDefine.h"

#include "data/profile/StringHelper.h"

ProductIAP ProductDefine::GEM_1, ProductDefine::GEM_2, ProductDefine::GEM_3, ProductDefine::GEM_4,
    ProductDefine::GEM_5, ProductDefine::GEM_6;
ProductIAP ProductDefine::PACK_1, ProductDefine::PACK_2, ProductDefine::PACK_3, ProductDefine::PACK_4,
    ProductDefine::START_OFFER, ProductDefine::PACK_IAP_1, ProductDefine::PACK_IAP_2;
std::vector<ProductIAP> ProductDefine::arr;

void ProductDefine::Init(std::string_view storeId) {
    // The order is the contract: each entry takes the suffix at the same position, and that
    // position becomes its index, so START_OFFER is 10. The assertion below checks only that the
    // counts agree.
    ProductIAP* fields[] = {&GEM_1,  &GEM_2,  &GEM_3,  &GEM_4,       &GEM_5,      &GEM_6,     &PACK_1,
                            &PACK_2, &PACK_3, &PACK_4, &START_OFFER, &PACK_IAP_1, &PACK_IAP_2};
    static_assert(std::size(fields) == StringHelper::listInappIdProductSuffix.size());
    // Without this, a second Init would append the products again.
    arr.clear();
    for (size_t i = 0; i < std::size(fields); ++i) {
        fields[i]->productId =
            std::string(storeId) + "." + std::string(StringHelper::listInappIdProductSuffix[i]);
        fields[i]->productType = fields[i] == &START_OFFER ? ProductIAP::ProductType::NonConsumable
                                                           : ProductIAP::ProductType::Consumable;
        // The list holds copies, so a later change to a named product does not show up in it.
        arr.push_back(*fields[i]);
    }
}

int ProductDefine::IndexOf(std::string_view productId) {
    for (size_t i = 0; i < arr.size(); ++i)
        if (arr[i].productId == productId) return static_cast<int>(i);
    return -1;
}

void ProductDefine::ResetStatics() {
    for (ProductIAP* p : {&GEM_1, &GEM_2, &GEM_3, &GEM_4, &GEM_5, &GEM_6, &PACK_1, &PACK_2, &PACK_3, &PACK_4,
                          &START_OFFER, &PACK_IAP_1, &PACK_IAP_2})
        *p = {};
    arr.clear();
}
