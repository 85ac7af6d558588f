#pragma once
#include "data/catalogue/AbsShopData.h"

// The five kinds of wearable item; each improves one stat of the player by a percentage.
struct ShopDataHat : AbsItemShopData {
    int percentDamagaReduce = 0;
};
struct ShopDataShirt : AbsItemShopData {
    int amorBonusPercent = 0;
};
struct ShopDataShoes : AbsItemShopData {
    int percentMSIncrease = 0;
};
struct ShopDataGloves : AbsItemShopData {
    int hpBonus = 0;  // percent
};
struct ShopDataGlasses : AbsItemShopData {
    int bonusRangePercent = 0;
};
