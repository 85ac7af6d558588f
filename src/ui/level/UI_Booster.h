#pragma once

// The booster screen shown before a level. This first version holds only its choice flags, which
// outlive the scene and which the game manager reads and clears when it creates the player.
class UI_Booster {
public:
    static bool isChoosesHP;
    static bool isChoosesDamage;
    static bool isChoosesArmor;
    static bool isChoosesMS;
    // Clears every flag (tests).
    static void ResetStatics() { isChoosesHP = isChoosesDamage = isChoosesArmor = isChoosesMS = false; }
};
