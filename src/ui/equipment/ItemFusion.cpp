/*
 * Checks and carries out the merge of three items into one of the next rank. Combine runs
 * CanCombine first and changes the profile only on Ok, inside one transaction.
 */
#include "ui/equipment/ItemFusion.h"

#include <algorithm>

#include "data/catalogue/DataConfig.h"
#include "data/profile/UserProfileController.h"
#include "ui/equipment/EquipmentRules.h"

bool ItemFusion::IsEquipped(const UserProfileController& profile, int id) {
    const auto& slots = profile.dataPlayer.arrayItemEquipping;
    // Id 0 does not count as equipped, even if a slot holds 0.
    return id != 0 && std::find(slots.begin(), slots.end(), id) != slots.end();
}

ItemFusion::Check ItemFusion::CanCombine(const UserProfileController& profile,
                                         const std::array<Int2, 3>& chosen) {
    for (const Int2& copy : chosen)
        if (copy.isZero()) return Check::SlotEmpty;
    for (const Int2& copy : chosen) {
        // Copy indices run from 0 to quantity - 1, so a quantity of 2 allows 0 and 1. Passing this
        // loop also proves that each record exists, which the rank checks below rely on when they
        // dereference it.
        const AbsKorvaneItemInventory* record = profile.GetItemInventory(copy.x);
        if (!record || copy.y < 0 || copy.y >= record->quantity) return Check::NotHeld;
    }
    // Compares item ids alone, so two different copies of one item are refused too.
    if (chosen[0].x == chosen[1].x || chosen[0].x == chosen[2].x || chosen[1].x == chosen[2].x)
        return Check::SameItem;
    const INDEX_TYPE_ITEM type = DataConfig::GetItemType(chosen[0].x);
    for (const Int2& copy : chosen)
        if (DataConfig::GetItemType(copy.x) != type) return Check::MixedTypes;
    const int rank = profile.GetItemInventory(chosen[0].x)->rankOfItem;
    for (const Int2& copy : chosen)
        if (profile.GetItemInventory(copy.x)->rankOfItem != rank) return Check::MixedRanks;
    if (rank >= kTopRank) return Check::TopRank;
    for (const Int2& copy : chosen)
        if (IsEquipped(profile, copy.x)) return Check::Equipped;
    return Check::Ok;
}

std::optional<Int2> ItemFusion::Combine(UserProfileController& profile, const std::array<Int2, 3>& chosen) {
    if (CanCombine(profile, chosen) != Check::Ok) return std::nullopt;
    // Read before the profile changes: three items of rank 3 give rank 4.
    const int rank = profile.GetItemInventory(chosen[0].x)->rankOfItem + 1;
    UserProfileController::Transaction group(profile);
    profile.AddNewItem(chosen[0].x, 0, rank);
    for (size_t i = 1; i < chosen.size(); ++i) {
        profile.RemoveItem(chosen[i].x);
        EquipmentRules::SetTrialKey(chosen[i].x, 0);
    }
    if (!group.Commit()) return std::nullopt;
    return Int2{chosen[0].x, 0};
}
