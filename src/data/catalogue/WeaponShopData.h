#pragma once
#include <vector>

#include "data/catalogue/AbsShopData.h"
#include "data/catalogue/CatalogueIds.h"

// The part of a gun that depends on its rank.
struct ShopDataWeaponPerLevel {
    int amountOfBullet = 0;  // magazine
    float range = 0;
    float speedFire = 0;  // seconds between shots
};

// A gun, of the player or of an enemy.
struct WeaponShopData : AbsItemShopData {
    WeaponType weaponType = WeaponType::Pistol;
    NameSound nameSoundPlay = NameSound::NONE;
    float percentMSReduce = 0;
    float reloadSpeed = 0;
    std::vector<int> damagePerLevel;  // by item level 0..40
    int bulletSpeed = 100;
    std::vector<float> percentAmorPenetrationPerLevel;           // by item level 0..40
    std::vector<ShopDataWeaponPerLevel> listShopDataGunPerRank;  // by rank 0..4
    bool isTradeable = false;

    // Damage at an item level; an out-of-range level (a corrupt save) falls back to level 0 and logs.
    int GetDamage(int level) const;
    // Armour penetration at an item level, with the same fallback.
    float GetPenetration(int level) const;
    // Rank record; an out-of-range rank falls back to rank 0 and logs. A default record when the
    // gun has no rank records at all (content the validator rejects).
    ShopDataWeaponPerLevel GetPerRank(int rank) const;
};
