#pragma once
#include <string>

#include "data/catalogue/NameSound.h"

// Base of every catalogue entry.
struct AbsShopData {
    int id = 0;               // catalogue id
    std::string nameItem;     // shown name
    std::string description;  // shown description
    std::string icon;         // sprite name under assets/sprites, e.g. "icons/gun_100"; may be empty
    virtual ~AbsShopData() = default;
};

// An item bought with cash.
struct AbsItemShopData : AbsShopData {
    int CashPrice = 0;  // price in coins
};

// Shared stats of characters, enemies and bosses.
struct AbsHumanShopData : AbsShopData {
    int hp = 0;
    NameSound dieSound = NameSound::NONE;
    float movementSpeed = 0;
    int armorBase = 0;
    float shootSpeed = 0;   // percent applied to the gun's fire interval
    float reloadSpeed = 0;  // percent applied to the gun's reload time
};
