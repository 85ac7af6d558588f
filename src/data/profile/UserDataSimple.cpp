/*
 * Maps the profile's simple kinds to their names and back through one table, and decides which
 * kinds a reward may use. Both lookups walk the same rows, so a name written by one is understood
 * by the other. The prize check builds on the creditable check and narrows it.
 */
#include "data/profile/UserDataSimple.h"

#include <array>
#include <utility>

namespace {

using Entry = std::pair<USER_DATA_SIMPLE, std::string_view>;

// A new enum member needs a row here and a larger array size. Raising the size without adding the
// row would leave a zeroed entry, which is COIN with an empty name.
constexpr std::array<Entry, 19> kNames = {{
    {USER_DATA_SIMPLE::COIN, "COIN"},
    {USER_DATA_SIMPLE::DIAMOND, "DIAMOND"},
    {USER_DATA_SIMPLE::DAY_PLAY, "DAY_PLAY"},
    {USER_DATA_SIMPLE::CURRENT_LEVEL, "CURRENT_LEVEL"},
    {USER_DATA_SIMPLE::KEY_CRATE_NORMAL, "KEY_CRATE_NORMAL"},
    {USER_DATA_SIMPLE::KEY_CRATE_MILITARY, "KEY_CRATE_MILITARY"},
    {USER_DATA_SIMPLE::ID_PLAYER, "ID_PLAYER"},
    {USER_DATA_SIMPLE::CURRENT_CHARACTER_ID, "CURRENT_CHARACTER_ID"},
    {USER_DATA_SIMPLE::AMOUNT_FREE_SPIN_TODAY, "AMOUNT_FREE_SPIN_TODAY"},
    {USER_DATA_SIMPLE::LAST_LEVEL_REACHED, "LAST_LEVEL_REACHED"},
    {USER_DATA_SIMPLE::BOOSTER_HP, "BOOSTER_HP"},
    {USER_DATA_SIMPLE::BOOSTER_DMG, "BOOSTER_DMG"},
    {USER_DATA_SIMPLE::BOOSTER_ARMOR, "BOOSTER_ARMOR"},
    {USER_DATA_SIMPLE::BOOSTER_MS, "BOOSTER_MS"},
    {USER_DATA_SIMPLE::IS_WATCHED_TUTORIAL, "IS_WATCHED_TUTORIAL"},
    {USER_DATA_SIMPLE::AMOUNT_KEY_OPEN_NEW_CRATE, "AMOUNT_KEY_OPEN_NEW_CRATE"},
    {USER_DATA_SIMPLE::AMOUNT_CRATE_NEW, "AMOUNT_CRATE_NEW"},
    {USER_DATA_SIMPLE::TIME_PLAY_SAVED, "TIME_PLAY_SAVED"},
    {USER_DATA_SIMPLE::IS_BOUGHT_STARTER_PACK, "IS_BOUGHT_STARTER_PACK"},
}};

}  // namespace

std::string_view GetUserDataSimpleName(USER_DATA_SIMPLE kind) {
    for (const auto& [k, name] : kNames)
        if (k == kind) return name;
    return {};
}

std::optional<USER_DATA_SIMPLE> ParseUserDataSimple(std::string_view name) {
    for (const auto& [k, n] : kNames)
        if (n == name) return k;
    return std::nullopt;
}

bool IsCreditableUserData(USER_DATA_SIMPLE kind) {
    switch (kind) {
        case USER_DATA_SIMPLE::COIN:
        case USER_DATA_SIMPLE::DIAMOND:
        case USER_DATA_SIMPLE::KEY_CRATE_NORMAL:
        case USER_DATA_SIMPLE::KEY_CRATE_MILITARY:
        case USER_DATA_SIMPLE::AMOUNT_FREE_SPIN_TODAY:
        case USER_DATA_SIMPLE::BOOSTER_HP:
        case USER_DATA_SIMPLE::BOOSTER_DMG:
        case USER_DATA_SIMPLE::BOOSTER_ARMOR:
        case USER_DATA_SIMPLE::BOOSTER_MS:
        case USER_DATA_SIMPLE::AMOUNT_KEY_OPEN_NEW_CRATE:
        case USER_DATA_SIMPLE::AMOUNT_CRATE_NEW:
        case USER_DATA_SIMPLE::TIME_PLAY_SAVED:
        case USER_DATA_SIMPLE::IS_BOUGHT_STARTER_PACK:
            return true;
        // Day count, current level, last level, player id, chosen character and the tutorial flag
        // end here, as does a number outside the enum.
        default:
            return false;
    }
}

// A kind added to the creditable list becomes a prize too unless it is excluded here.
bool IsPrizeUserData(USER_DATA_SIMPLE kind) {
    return IsCreditableUserData(kind) && kind != USER_DATA_SIMPLE::TIME_PLAY_SAVED &&
           kind != USER_DATA_SIMPLE::IS_BOUGHT_STARTER_PACK;
}
