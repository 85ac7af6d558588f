#pragma once
#include <string>

#include "data/catalogue/CatalogueIds.h"
#include "platform/core/Color.h"

class DataShopController;

// How one character is drawn: its skeleton file (under assets/skeletons, without .json), the skin
// shown at first, the radius of its body and the colour of its health bar.
struct CharacterLook {
    std::string skeleton;
    std::string skin;
    float radius = 0.4f;
    ks::Color barColor;
};

// Chooses the look of every soldier, enemy and boss of the catalogue. Enemies share five kinds of
// skeleton, picked from what the catalogue says they are and the gun they carry.
class CharacterLooks {
public:
    // Soldier `index` of the character list: player_<index + 1>.
    static CharacterLook Player(int index);
    // Enemy `index` of the enemy list. Without a catalogue entry for it: the plain soldier.
    static CharacterLook Enemy(const DataShopController* shop, int index);
    // Boss `index` of the boss list: boss_<index + 1>.
    static CharacterLook Boss(int index);
    // The skin that shows a gun of this kind in a soldier's hands.
    static std::string WeaponSkin(WeaponType kind);
};
