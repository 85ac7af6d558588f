#pragma once
#include <optional>
#include <string>
#include <vector>

class DataShopController;
class UserProfileController;
struct AbsItemShopData;

// What the equipment screens decide, apart from any screen: which items a type lists, what the
// player owns, buying, equipping, trials, stat changes and descriptions. The screens only show it.
class EquipmentRules {
public:
    // Rows of the item list; a type with more listed items shows the first ones only.
    static constexpr int kRowCount = 8;
    static constexpr int kSlotCount = 6;
    static constexpr int kTypeCount = 6;
    // The gun slot is never empty: it falls back to this gun.
    static constexpr int kStartGun = 100;

    enum class BuyOutcome {
        Bought,
        NotEnoughCoins,
        AlreadyHeld,  // a second buy (a double tap, a stale row) pays nothing
        Unknown,      // no such item
        NotSaved,     // the store refused the group: neither the coins nor the item changed
    };

    // The stat change an equip shows: (isIncrease, slot, amount, total, isPercent).
    struct StatChange {
        bool isIncrease = true;
        int slot = 0;
        int amount = 0;
        int total = 0;
        bool isPercent = false;
        bool operator==(const StatChange&) const = default;
    };

    // The entries a type lists, in catalogue order: every item of the type, for guns only the
    // tradeable ones. Empty for a type outside 0 to 5.
    static std::vector<const AbsItemShopData*> GetListedItems(const DataShopController& shop, int type);
    // The listed entries as they fill the rows: at most kRowCount.
    static std::vector<const AbsItemShopData*> GetRowItems(const DataShopController& shop, int type);

    // Whether the item's trial key reads 1.
    static bool IsTrialUnlocked(int id);
    // Stores the trial key of an item (1 unlocked, 0 ended).
    static void SetTrialKey(int id, int value);
    // Held (quantity above 0) or on trial.
    static bool IsOwned(const UserProfileController& profile, int id);

    // Buys an item not held: the coins and the item (level 0, rank 0) in one saved group.
    static BuyOutcome Buy(UserProfileController& profile, const DataShopController& shop, int id);
    // Equips an owned item in its type's slot; false (nothing changes) for an item not owned or
    // not of the catalogue.
    static bool Equip(UserProfileController& profile, int id);

    // The value an item brings to its slot: a gun's damage at level 0, another item's percentage.
    // None for an id of no item.
    static std::optional<int> GetStatValue(const DataShopController& shop, int id);
    // The change from `oldId` (0: an empty slot) to `newId` in `slot`.
    static std::optional<StatChange> GetStatChange(const DataShopController& shop, int slot, int oldId,
                                                   int newId);

    // A row's description: the type's rich-text format with the item's name and level-0 stats.
    static std::string GetDescription(const DataShopController& shop, int id);
    // The description of an owned copy at its level and rank (out-of-range values read as 0).
    static std::string GetDescription(const DataShopController& shop, int id, int level, int rank);
    // The information screen's name line: rank colour, name, "Level : level/rank maximum".
    static std::string GetNameAndLevel(const DataShopController& shop, int id, int level, int rank);

    // The slot badge: how many distinct items of the type the player holds (trials do not count).
    static int CountHeld(const UserProfileController& profile, int type);
    // A decimal as the screens print it: no trailing zeros ("0.5", "12").
    static std::string FormatDecimal(float value);
};
