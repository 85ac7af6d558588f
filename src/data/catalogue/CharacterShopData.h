#pragma once
#include "data/catalogue/AbsShopData.h"

// A playable character.
struct CharacterShopData : AbsHumanShopData {
    int headShotChance = 25;  // percent
    int price = 0;            // coins
};
