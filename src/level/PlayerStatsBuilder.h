#pragma once
#include <string>
#include <vector>

#include "level/CharacterStat.h"

class DataShopController;
class DataPlayer;
class UserProfileController;

// The player's stats from the chosen character and the six equipment slots.
struct PlayerStats {
    CharacterStat stat;
    // Analytics events to report for this set-up (character use, and gun use when one is equipped).
    std::vector<std::string> events;
    // False when the chosen character is not in the catalogue (the first character is used then).
    bool characterFound = true;
};

// Builds the player's stats record: the character's base values, then each equipped item in slot
// order. An id the catalogue or the inventory does not hold is skipped with a log line; in the gun
// slot the starting gun (id 100) takes its place.
class PlayerStatsBuilder {
public:
    static PlayerStats Build(const DataShopController& shop, const UserProfileController& profile);

    // Catalogue index of the chosen character, or 0 (logged) when it is not in the catalogue.
    static int CharacterIndex(int characterId);
};
