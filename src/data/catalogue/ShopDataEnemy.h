#pragma once
#include <vector>

#include "data/catalogue/AbsShopData.h"
#include "data/catalogue/CatalogueIds.h"

// An ordinary enemy; its per-level arrays are indexed by the level marker's `levelEnemy`.
struct ShopDataEnemy : AbsHumanShopData {
    int amountOfBullet = 10;
    std::vector<int> perLevelHP;
    std::vector<int> perLevelArmor;
    std::vector<int> perLevelDamage;
    float percentAmorPenetration = 0;
    int moneyDrop = 10;
    IdWeapon defaultWeapon = IdWeapon::UPS;

    // Number of enemy levels every per-level array covers.
    int GetLevelCount() const;
    // Stats at an enemy level; an out-of-range level falls back to level 0 and logs one line.
    int GetHP(int levelEnemy) const;
    int GetArmor(int levelEnemy) const;
    int GetDamage(int levelEnemy) const;
};

// A boss; only the shared human stats.
struct ShopDataBoss : AbsHumanShopData {};
