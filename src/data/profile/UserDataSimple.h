#pragma once
#include <optional>
#include <string_view>

// The simple counters and flags of the profile. Each is stored under "keyDataUser" + member name, and
// every reward table names its reward by one of these. Values 14 to 17 are unused.
enum class USER_DATA_SIMPLE : int {
    COIN = 0,
    DIAMOND = 1,
    DAY_PLAY = 2,
    CURRENT_LEVEL = 3,
    KEY_CRATE_NORMAL = 4,
    KEY_CRATE_MILITARY = 5,
    ID_PLAYER = 6,
    CURRENT_CHARACTER_ID = 7,
    AMOUNT_FREE_SPIN_TODAY = 8,
    LAST_LEVEL_REACHED = 9,
    BOOSTER_HP = 10,
    BOOSTER_DMG = 11,
    BOOSTER_ARMOR = 12,
    BOOSTER_MS = 13,
    IS_WATCHED_TUTORIAL = 18,
    AMOUNT_KEY_OPEN_NEW_CRATE = 19,
    AMOUNT_CRATE_NEW = 20,
    TIME_PLAY_SAVED = 21,
    IS_BOUGHT_STARTER_PACK = 22,
};

// The member name as it appears in stored keys and content ("DIAMOND"); empty for a value that is
// not a member.
std::string_view GetUserDataSimpleName(USER_DATA_SIMPLE kind);

// The member with this name, or none.
std::optional<USER_DATA_SIMPLE> ParseUserDataSimple(std::string_view name);

// Whether the profile's add operation credits this kind (coins, gems, keys, crates, boosters, spins,
// and the two it handles specially). A reward of any other kind would be silently lost.
bool IsCreditableUserData(USER_DATA_SIMPLE kind);

// Whether this kind makes sense as a drawn prize (wheel, crate, online bonus): creditable, and not
// the play-time counter or the starter-pack flag.
bool IsPrizeUserData(USER_DATA_SIMPLE kind);
