#pragma once
#include "level/CharacterStat.h"

namespace ks {
class Character;
}
struct DataResourceInGame;

// Applies a stats record to a character: health, walking speed, animation set and fire interval,
// initial weapon and, for enemies, the damage of their touch.
class CharacterSetup {
public:
    // The character's set-up with `stat`; `resources` (may be null) names the weapon templates.
    static void SetUpCharacterData(ks::Character& character, const CharacterStat& stat,
                                   const DataResourceInGame* resources);
    // The record stored on the character, or null before its set-up.
    static CharacterStat* GetStat(ks::Character& character);
};
