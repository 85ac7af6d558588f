#pragma once

// Catalogue ids and the small enumerations that travel with them. Ids are stored in saved data and
// authored in content, so their numbers never change.

// Item type of an id; the value is also the equipment slot in the player data.
enum class INDEX_TYPE_ITEM : int { GUN = 0, HAT = 1, SHIRT = 2, SHOES = 3, BACK_PACK = 4, GLASSESS = 5 };

// Rank of an owned item; each rank raises the item's maximum level by five.
enum class INDEX_RANK : int { RANK_0 = 0, RANK_1 = 1, RANK_2 = 2, RANK_3 = 3, RANK_4 = 4 };

enum class IdWeapon : int {
    NONE = 0,
    UPS = 100,
    DE = 101,
    MP5 = 102,
    UZI = 103,
    AK47 = 104,
    M4A1 = 105,
    AWM = 106,
    SSG = 107,
    MELEE = 108,
    BOOM = 109,
    BOOM_2 = 110,
    KUNAI = 111,
    SHURIKEN = 112,
    ARROW = 113,
    ZOMBIE_BOOM = 114,
    ZOMBIE_1 = 115,
    ZOMBIE_2 = 116,
};

enum class IdHat : int { SportHat = 500, ConstructHat = 501, Helmet = 502, IronHat = 503 };
enum class IdShirt : int { TShirt = 600, Leather = 601, BulletProof = 602, Armor = 603 };
enum class IdShoes : int { Sport = 700, Leather = 701, Army = 702, Iron = 703 };
enum class IdBackpack : int { Sport = 800, Leather = 801, Army = 802, Iron = 803 };
enum class IdGlasses : int { Sport = 900, Leather = 901, Army = 902, Iron = 903 };
enum class IdCharacter : int { PERTER = 1, ALEXA = 2, KENT = 3 };

// Enemy ids run 1000 + k for catalogue index k.
enum class ID_Enemy : int {
    Sniper_1 = 1000,
    Sniper_2,
    Reconnaissance_1,
    Reconnaissance_2,
    Tank_1,
    Tank_2,
    Tank_3,
    Tank_4,
    Sniper_3,
    Melee_1,
    Melee_2,
    Melee_3,
    Melee_4,
    Melee_Ninja_1,
    Melee_Ninja_2,
    Melee_Ninja_3,
    Ninja_Boom_1,
    Ninja_Boom_2,
    Ninja_Range_1,
    Ninja_Range_2,
    Ninja_Range_3,
    Zombie_Boom_1,
    Zombie_Melee_1,
    Zombie_Melee_2,
    Zombie_Melee_3,
    Zombie_Melee_4,
    Zombie_Melee_5,
    Zombie_Range_1,
    Zombie_Range_2,
};

// Achievement ids run 500 + k for catalogue index k; they overlap hat ids (500 to 503), so item
// look-ups never consult the achievement map. Only the ids other code names are listed.
enum class IdAchivement : int {
    WIN = 500,
    FIRST_WIN = 510,
    ARROW_TO_THE_KNEE_1 = 517,
    IM_A_PRO_1 = 523,
    DOMINATION = 532,
    FRUIT_SLAYER_1 = 533,
    GREATE_HUNT_1 = 539,
    UNITE_1 = 546,
    COME_BACK_1 = 554,
    COME_BACK_7 = 560,
};

enum class IndexBoss : int { Boss_1 = 0, Boss_2, Boss_3, Boss_4, Boss_5 };

// Weapon kind: chooses the animation set and the in-level weapon template. Pistol, Rifle and Sniper
// are the player's; the others arm enemies only.
enum class WeaponType : int { Pistol = 0, Rifle = 1, Sniper = 2, Melee = 3, Throw = 4 };

enum class InAppProductType : int { GEM = 0, COIN = 1, CHARACTER = 2, CHEST = 3 };

// Index of a store product in the product list.
enum class indexInappProduct : int {
    GEM_1 = 0,
    GEM_2,
    GEM_3,
    GEM_4,
    GEM_5,
    GEM_6,
    PACK_1,
    PACK_2,
    PACK_3,
    PACK_4,
    START_OFFER,
    IAP_PACK_1,
    IAP_PACK_2,
};
