#pragma once
#include "data/catalogue/CatalogueIds.h"
#include "data/catalogue/NameSound.h"

// The stats record every character holds, filled when it is set up (the player from its character
// and equipment, enemies and bosses from the catalogue).
struct CharacterStat {
    WeaponType pistolState = WeaponType::Pistol;
    NameSound attackSound = NameSound::NONE;
    NameSound dieSound = NameSound::NONE;
    int indexBullet = 0;
    int indexGun = 0;
    int health = 0;
    float amor = 0;
    float moveSpeed = 0;
    float hsPercent = 0;
    float percentMSReduce = 0;
    int percentDamageReduce = 0;
    int gunDamage = 0;
    float reloadSpeed = 0;
    float shootSpeed = 0;
    int bulletSpeed = 0;
    int amountOfBullet = 0;
    float range = 0;
    float percentAmorPenetration = 0;
};
