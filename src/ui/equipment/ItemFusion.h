#pragma once
#include <array>
#include <optional>

#include "ui/equipment/Int2.h"

class UserProfileController;

// The merge of the fusion screen. Three held, unequipped items of one type and one rank below the
// top combine: the first chosen rises one rank at level 0, the other two leave the inventory
// (quantity, level, rank and trial keys 0). The whole merge is one saved group.
class ItemFusion {
public:
    // The highest rank an item can reach by merging.
    static constexpr int kTopRank = 4;

    enum class Check {
        Ok,
        SlotEmpty,   // fewer than three copies chosen
        NotHeld,     // a copy the inventory does not hold
        SameItem,    // one copy chosen twice
        MixedTypes,  // not all of one type
        MixedRanks,  // not all of one rank
        TopRank,     // already at the top rank
        Equipped,    // an equipped item is locked
    };

    // Whether the three chosen copies may combine.
    static Check CanCombine(const UserProfileController& profile, const std::array<Int2, 3>& chosen);
    // Combines them; the result (item id, copy index) when the merge was made and saved, none
    // otherwise (nothing changes then).
    static std::optional<Int2> Combine(UserProfileController& profile, const std::array<Int2, 3>& chosen);
    // Whether an item sits in one of the player's slots.
    static bool IsEquipped(const UserProfileController& profile, int id);
};
