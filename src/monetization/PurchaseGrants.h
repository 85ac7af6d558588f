#pragma once
#include <map>
#include <string>
#include <vector>

#include "data/catalogue/DataShopController.h"
#include "data/catalogue/RewardData.h"

// What one store product gives, in grant order.
struct PurchaseGrant {
    std::vector<RewardData> rewards;
    bool setsStarterPack = false;  // also sets IS_BOUGHT_STARTER_PACK
};

// The one table from product index to goods, built from the catalogue: the gem packs by their
// indexInApp, the shop's offer packages and the offer popup's packs by theirs. The starter offer is
// the shop package whose product is START_OFFER.
class PurchaseGrants {
public:
    static PurchaseGrants Build(const DataShopController& shop);
    // The grant of a product index, or null for one that grants nothing known.
    const PurchaseGrant* Find(int productIndex) const;

private:
    std::map<int, PurchaseGrant> byIndex_;
};
