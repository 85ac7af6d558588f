/*
 * Turns the shop catalogue into a table from product index to goods, which is then only read
 * through Find.
 */
#include "monetization/PurchaseGrants.h"

#include "data/catalogue/CatalogueIds.h"

PurchaseGrants PurchaseGrants::Build(const DataShopController& shop) {
    PurchaseGrants t;
    for (const ShopDataGemPack& g : shop.listGemPack)
        t.byIndex_[g.indexInApp].rewards = {RewardData{USER_DATA_SIMPLE::DIAMOND, g.amountGem}};
    // Assigning replaces the rewards, so if two entries share an index, the one read last wins.
    for (const auto* list : {&shop.listPackage, &shop.listOfferPopupPack})
        for (const PackageBase& p : *list) t.byIndex_[p.indexInApp].rewards = p.listReward;
    // Looked up with find because operator[] would add an empty grant for a missing starter offer.
    auto starter = t.byIndex_.find(static_cast<int>(indexInappProduct::START_OFFER));
    if (starter != t.byIndex_.end()) starter->second.setsStarterPack = true;
    return t;
}

const PurchaseGrant* PurchaseGrants::Find(int productIndex) const {
    auto it = byIndex_.find(productIndex);
    return it == byIndex_.end() ? nullptr : &it->second;
}
