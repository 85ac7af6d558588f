#pragma once
#include <string>

#include "data/catalogue/AbsShopData.h"

// An achievement and the coins it gives.
struct AchivementShopData : AbsShopData {
    int coinBonus = 0;
    std::string describe;
};
